# Fails when engine code asks the language's run-time type information where a
# frame may run it: component lookups, services and the UI compare the
# engine's own type numbers (engine/core/type_id.hpp, component_class.hpp).
# Every engine source is scanned for dynamic_cast and typeid; the files below
# are the known uses, none of them on a frame's path.
#   cmake -DROOT=<source root> -P frame_rtti_check.cmake
cmake_minimum_required(VERSION 3.25)
set(allowed
  # typeid of a named class, read once per class for its type number.
  engine/core/type_id.hpp
  # The casts of a compiler without base lists (fuzz builds with clang).
  engine/core/component_class_fallback.hpp
  # Ref::As, a handle converted on request; no lookup or frame step calls it.
  engine/core/object.hpp
  # A described reference to a component, resolved while a scene loads.
  engine/scene/codec.hpp)
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/engine/*.hpp" "${ROOT}/engine/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  if(source IN_LIST allowed)
    continue()
  endif()
  file(STRINGS "${ROOT}/${source}" hits REGEX "(dynamic_cast[ \t]*<|typeid[ \t]*\\()")
  foreach(hit IN LISTS hits)
    string(STRIP "${hit}" hit)
    string(APPEND faults "\n  ${source}: ${hit}")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "run-time type information outside the allowed files (use ComponentAs or TypeIdOf):${faults}")
endif()
