#pragma once
// Declares a component's field table once, for descriptions to read:
//
//   eng::scene::Describe<DownLoadAsset>("DownLoadAsset")
//       .Field<&DownLoadAsset::txtTips>()
//       .Method<&DownLoadAsset::ClickReconnect>();
//
// Each kind of row also comes as `.Field<&DownLoadAsset::txtTips>()`, named
// after the member itself; the named form is for a key that differs from it.
// Field: a data member of the component (or of one of its bases).
// Property: a value handed to a setter (void (C::*)(V)); Setter<V>: to a function.
// Event: a widget event member, filled from a list of calls.
// Method: a no-argument (or one-integer) member an event entry may call.
// Single: one per object. Requires: a type added before this one when missing.
// OnAdd: runs right after the component is added (before any field is set).
// Rule: a check over every description holding the type (see DescriptionRule).
// The table is published when the statement ends.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/member_name.hpp"
#include "engine/scene/codec.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng::scene {

template <class T>
class Describe {
  static_assert(std::is_base_of_v<Component, T>);

 public:
  explicit Describe(std::string name) : type_(std::make_shared<ComponentType>()) {
    type_->name = std::move(name);
    type_->add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    type_->find = &FindComponent<T>;
    type_->throwNull = [] { throw static_cast<T*>(nullptr); };
    type_->catches = &Catches<T>;
  }
  Describe(Describe&& other) noexcept = default;  // the moved-from one publishes nothing
  Describe(const Describe&) = delete;
  Describe& operator=(const Describe&) = delete;
  ~Describe() {
    if (type_) PublishComponentType(std::move(type_));
  }

  template <class M, class C>
  requires(std::is_base_of_v<C, T> && !std::is_function_v<M>) Describe& Field(std::string name, M C::*member) {
    type_->fields.push_back({std::move(name), [member](const Value& v, Resolver& r, Component* target) {
                               M value{};
                               if (!Codec<M>::Decode(v, value, r)) return false;
                               if (target) static_cast<T*>(target)->*member = std::move(value);
                               return true;
                             }});
    return *this;
  }

  template <auto member>
  Describe& Field() {
    return Field(std::string(MemberName<member>()), member);
  }

  template <class A, class C>
  requires std::is_base_of_v<C, T> Describe& Property(std::string name, void (C::*setter)(A)) {
    using Stored = std::conditional_t<std::is_same_v<std::remove_cvref_t<A>, std::string_view>, std::string,
                                      std::remove_cvref_t<A>>;
    type_->fields.push_back({std::move(name), [setter](const Value& v, Resolver& r, Component* target) {
                               Stored value{};
                               if (!Codec<Stored>::Decode(v, value, r)) return false;
                               if (target) (static_cast<T*>(target)->*setter)(std::move(value));
                               return true;
                             }});
    return *this;
  }

  // A value of type V handed to fn(component, value), for setters of another shape.
  template <class V, class Fn>
  requires std::is_invocable_v<Fn&, T&, V> Describe& Setter(std::string name, Fn fn) {
    type_->fields.push_back({std::move(name), [fn](const Value& v, Resolver& r, Component* target) {
                               V value{};
                               if (!Codec<V>::Decode(v, value, r)) return false;
                               if (target) fn(static_cast<T&>(*target), std::move(value));
                               return true;
                             }});
    return *this;
  }

  template <class C, class... Args>
  requires std::is_base_of_v<C, T> Describe& Event(std::string name, ui::UiEvent<Args...> C::*member) {
    type_->fields.push_back(
        {std::move(name), [member](const Value& v, Resolver& r, Component* target) {
           if (!v.isArray()) return r.Fail("expected a list of calls"), false;
           for (std::size_t i = 0; i < v.array().size(); ++i) {
             std::function<void()> call;
             if (!r.Call(v.array()[i], call)) return r.Fail("call " + std::to_string(i)), false;
             if (target && call)
               (static_cast<T*>(target)->*member).AddPersistentListener([call](const Args&...) { call(); });
           }
           return true;
         }});
    return *this;
  }

  template <class C>
  requires std::is_base_of_v<C, T> Describe& Method(std::string name, void (C::*method)()) {
    type_->methods.push_back({std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); }, {}});
    return *this;
  }

  // A one-integer member; an event entry calling it gives the "argument".
  template <class C>
  requires std::is_base_of_v<C, T> Describe& Method(std::string name, void (C::*method)(int)) {
    type_->methods.push_back(
        {std::move(name), {}, [method](Component& c, int argument) { (static_cast<T&>(c).*method)(argument); }});
    return *this;
  }

  // A yes-or-no member; an event entry's "argument" other than 0 is yes.
  template <class C>
  requires std::is_base_of_v<C, T> Describe& Method(std::string name, void (C::*method)(bool)) {
    type_->methods.push_back(
        {std::move(name), {}, [method](Component& c, int argument) { (static_cast<T&>(c).*method)(argument != 0); }});
    return *this;
  }

  template <auto member>
  Describe& Event() {
    return Event(std::string(MemberName<member>()), member);
  }

  template <auto method>
  Describe& Method() {
    return Method(std::string(MemberName<method>()), method);
  }

  // At most one per object (a rectangle): listing it again sets the one already there.
  Describe& Single() {
    type_->single = true;
    return *this;
  }

  // Another registered type the object must have; added first when missing.
  Describe& Requires(std::string typeName) {
    type_->required.push_back(std::move(typeName));
    return *this;
  }

  Describe& Rule(DescriptionRule rule) {
    type_->rule = std::move(rule);
    return *this;
  }

  Describe& OnAdd(std::function<void(T&)> hook) {
    type_->add = [previous = type_->add, hook = std::move(hook)](GameObject& object) -> Component* {
      Component* added = previous(object);
      hook(static_cast<T&>(*added));
      return added;
    };
    return *this;
  }

 private:
  std::shared_ptr<ComponentType> type_;
};

}  // namespace eng::scene
