# The shipped client links the game statically, also when the libraries are
# shared for the tests: loading about thirty shared libraries and binding
# their symbols made the client start several times slower (its --help
# 16 ms static, 44 ms shared) and touched about 8 MB more of memory. The
# static link reuses the objects the shared libraries were built from: each
# library gets an archive "<library>_static" of those same objects, so
# nothing is compiled twice and only the archives and the client's own link
# are added to the build.
option(CB_STATIC_CLIENT "Link the client with the game's libraries statically when they are shared" ON)

# The project's archives are thin: they name the objects instead of copying
# them (the client's archives would otherwise copy about 320 MB of objects
# with their debug information on every build). Nothing here ships an
# archive; the linker reads the objects where they were built.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# cb_client_library(<target>): <target> (a library of this project) gets an
# archive variant for the client, made at the end of its folder's
# CMakeLists.txt, once the folder has added all its link dependencies (its
# imported targets are seen only there). Called for every library cb_library
# makes.
function(cb_client_library target)
  set_property(GLOBAL APPEND PROPERTY CB_CLIENT_LIBRARIES ${target})
  if(CB_SHARED_LIBS AND CB_STATIC_CLIENT)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL cb_make_client_archive [[${target}]])")
  endif()
endfunction()

# cb_client_link_names(<out> <items...>): the names the client links: the
# archive variant of each of the project's libraries while they are shared
# and CB_STATIC_CLIENT is on, else the items themselves. A folder's archive is
# made before the folders above it are read, so the variant is chosen when the
# build is generated, once every library is known.
function(cb_client_link_names out)
  set(names "")
  foreach(item IN LISTS ARGN)
    if(CB_SHARED_LIBS AND CB_STATIC_CLIENT AND item MATCHES "^[A-Za-z0-9_]+$")
      list(APPEND names "$<IF:$<TARGET_EXISTS:${item}_static>,${item}_static,${item}>")
    else()
      list(APPEND names ${item})
    endif()
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# The archive variant of <target>: it links the variants of the project's
# libraries <target> links, and the other dependencies as they are.
function(cb_make_client_archive target)
  get_target_property(type ${target} TYPE)
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  if(NOT interface_links)
    set(interface_links "")
  endif()
  cb_client_link_names(public_links ${interface_links})
  if(type STREQUAL "INTERFACE_LIBRARY")
    add_library(${target}_static INTERFACE)
    target_link_libraries(${target}_static INTERFACE ${public_links})
    get_target_property(sources ${target} INTERFACE_SOURCES)
    if(sources)
      target_sources(${target}_static INTERFACE ${sources})
    endif()
  else()
    # Built only for a program that links it.
    add_library(${target}_static STATIC EXCLUDE_FROM_ALL $<TARGET_OBJECTS:${target}>)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links "")
    endif()
    list(REMOVE_ITEM links ${interface_links})
    cb_client_link_names(private_links ${links})
    target_link_libraries(${target}_static PUBLIC ${public_links} PRIVATE ${private_links})
  endif()
  foreach(property INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(value ${target} ${property})
    if(value)
      set_property(TARGET ${target}_static PROPERTY ${property} "${value}")
    endif()
  endforeach()
endfunction()

# cb_client_program(<target>): link options of the programs the runner
# starts. With lld, the static initialisers (.text.startup) and the cold code
# keep sections of their own instead of sitting beside each file's functions:
# the start then reads a few pages of code instead of some in every file
# (the client's --help touches 16 MB instead of 19 MB). The linker also
# drops the functions and data nothing in the program reaches: the client's
# code shrinks by 0.7 MB, and what its start maps with it.
function(cb_client_program target)
  if(CB_LLD)
    target_link_options(${target} PRIVATE -Wl,-z,keep-text-section-prefix)
  endif()
  target_link_options(${target} PRIVATE -Wl,--gc-sections)
endfunction()
