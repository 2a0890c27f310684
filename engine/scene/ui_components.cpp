// The field tables of the engine's UI widgets.
#include "engine/scene/describe.hpp"
#include "engine/scene/engine_components.hpp"
#include "engine/ui/ui.hpp"

namespace eng::scene {

// Padding: [left, right, top, bottom].
template <>
struct Codec<ui::RectOffset> {
  // Decodes by way of the integer vector codec and assigns out only once all four numbers are
  // there, so a failed decode leaves the caller's padding as it was.
  static bool Decode(const Value& v, ui::RectOffset& out, Resolver& r) {
    std::vector<int> n;
    // The size is looked at only after the vector has decoded. A wrong element and a wrong count
    // both fail, so [8] is refused and not spread to the four sides.
    if (!Codec<std::vector<int>>::Decode(v, n, r) || n.size() != 4)
      return r.Fail("expected [left, right, top, bottom]"), false;
    // Filled by position: [4, 6, 8, 2] gives left 4, right 6, top 8, bottom 2. This relies on
    // RectOffset taking its values in that same order.
    out = {n[0], n[1], n[2], n[3]};
    return true;
  }
};

namespace {

using namespace eng::ui;

// Every widget keeps a rectangle.
template <class T>
Describe<T> Widget(std::string name) {
  // Kept in a named local and returned by value, so the caller can go on adding entries to the
  // same table.
  Describe<T> d(std::move(name));
  // The requirement is a plain string and has to match the name under which RegisterUiComponents
  // describes RectTransform.
  d.Requires("RectTransform");
  return d;
}

// Shared by Image and Text. The member pointers belong to Graphic, so T has to derive from it.
template <class T>
void GraphicFields(Describe<T>& d) {
  // The type of d depends on T, so each Field call with explicit template arguments needs the
  // template keyword to parse.
  d.template Field<&Graphic::color>().template Field<&Graphic::material>().template Field<&Graphic::raycastTarget>();
}

// A selectable takes the graphic of its object as its target, as a new one does.
template <class T>
void SelectableFields(Describe<T>& d) {
  // The hook searches the selectable's own object when it runs, so the result depends on which
  // components are there by then. Because targetGraphic is also a field, a description can name
  // another graphic.
  d.template Field<&Selectable::targetGraphic>().Property("interactable", &Selectable::SetInteractable).OnAdd([](T& s) {
    s.targetGraphic = s.template GetComponent<Graphic>();
  });
}

// The part common to all three layout groups. Spacing is left out because the grid has a spacing
// member of its own.
template <class T>
void LayoutGroupFields(Describe<T>& d) {
  d.template Field<&LayoutGroup::padding>().template Field<&LayoutGroup::childAlignment>();
}

// Adds to the common layout fields those that rows and columns share through their base class, so
// the two tables cannot drift apart.
template <class T>
void LineLayoutFields(Describe<T>& d) {
  LayoutGroupFields(d);
  d.template Field<&HorizontalOrVerticalLayoutGroup::spacing>()
      .template Field<&HorizontalOrVerticalLayoutGroup::childControlWidth>()
      .template Field<&HorizontalOrVerticalLayoutGroup::childControlHeight>()
      .template Field<&HorizontalOrVerticalLayoutGroup::childForceExpandWidth>()
      .template Field<&HorizontalOrVerticalLayoutGroup::childForceExpandHeight>()
      .template Field<&HorizontalOrVerticalLayoutGroup::reverseArrangement>();
}

}  // namespace

// Entries take three forms: Field binds a data member, Property goes through a setter taking the
// value itself, and Setter runs a lambda where the described type differs from what the component
// takes. Tables that use a shared helper are held in named locals, since the helpers take a
// non-const reference and cannot bind to a temporary.
void RegisterUiComponents() {
  // Described directly and not through Widget, which would make RectTransform require itself.
  Describe<RectTransform>("RectTransform")
      .Single()
      .Property("anchorMin", &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::SetPivot)
      .Property("size", &RectTransform::SetSizeDelta)
      .Property("position", &RectTransform::SetAnchoredPosition)
      .Property("offsetMin", &RectTransform::SetOffsetMin)
      .Property("offsetMax", &RectTransform::SetOffsetMax);

  Widget<Canvas>("Canvas")
      .Field<&Canvas::renderMode>()
      .Field<&Canvas::overrideSorting>()
      .Field<&Canvas::sortingOrder>();
  // Uses Describe and not Widget, so this table states no need for a RectTransform. Outline and
  // ToggleGroup do the same.
  Describe<CanvasGroup>("CanvasGroup")
      .Field<&CanvasGroup::alpha>()
      .Field<&CanvasGroup::interactable>()
      .Field<&CanvasGroup::blocksRaycasts>()
      .Field<&CanvasGroup::ignoreParentGroups>();

  {
    auto image = Widget<Image>("Image");
    GraphicFields(image);
    // A sprite is described by its name alone. The lambda wraps the string in a Sprite and hands
    // it to SetSprite, an empty string included.
    image.Setter<std::string>("sprite", [](Image& i, std::string name) { i.SetSprite(Sprite{std::move(name)}); })
        .Field<&Image::type>()
        .Field<&Image::fillMethod>()
        .Field<&Image::fillOrigin>()
        .Field<&Image::fillClockwise>()
        .Field<&Image::preserveAspect>()
        .Property("fillAmount", &Image::SetFillAmount);
  }
  {
    auto text = Widget<Text>("Text");
    GraphicFields(text);
    // The content and font size go through setters, while the remaining entries are assigned as
    // plain members.
    text.Property("text", &Text::SetText)
        .Property("fontSize", &Text::SetFontSize)
        .Field<&Text::alignment>()
        .Field<&Text::fontStyle>()
        .Field<&Text::supportRichText>()
        .Field<&Text::font>();
  }
  Describe<Outline>("Outline").Field<&Outline::effectColor>().Field<&Outline::effectDistance>();

  {
    auto button = Widget<Button>("Button");
    SelectableFields(button);
    button.Event<&Button::onClick>();
  }
  {
    auto toggle = Widget<Toggle>("Toggle");
    SelectableFields(toggle);
    // The state is bound to the WithoutNotify setter and onValueChanged is listed separately as an
    // event. The group arrives as a Ref and is unwrapped, because SetGroup takes what get()
    // returns.
    toggle.Field<&Toggle::graphic>()
        .Property("isOn", &Toggle::SetIsOnWithoutNotify)
        .Setter<Ref<ToggleGroup>>("group", [](Toggle& t, const Ref<ToggleGroup>& g) { t.SetGroup(g.get()); })
        .Event<&Toggle::onValueChanged>();
  }
  Describe<ToggleGroup>("ToggleGroup").Field<&ToggleGroup::allowSwitchOff>();
  {
    auto slider = Widget<Slider>("Slider");
    SelectableFields(slider);
    // The limits and wholeNumbers stand ahead of value, whose meaning depends on them: 5 lies
    // within limits of 0 and 10 but outside 0 and 1.
    slider.Field<&Slider::fillRect>()
        .Field<&Slider::handleRect>()
        .Field<&Slider::direction>()
        .Property("minValue", &Slider::SetMinValue)
        .Property("maxValue", &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::SetWholeNumbers)
        .Property("value", &Slider::SetValueWithoutNotify)
        .Event<&Slider::onValueChanged>();
  }
  {
    auto bar = Widget<Scrollbar>("Scrollbar");
    SelectableFields(bar);
    // As with the slider, the entries that shape the value, here size and numberOfSteps, are
    // listed before it.
    bar.Field<&Scrollbar::handleRect>()
        .Field<&Scrollbar::direction>()
        .Property("size", &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::SetNumberOfSteps)
        .Property("value", &Scrollbar::SetValueWithoutNotify)
        .Event<&Scrollbar::onValueChanged>();
  }
  // The content and viewport are plain fields, but both scrollbars go through setters, so
  // attaching one runs the ScrollRect's own code instead of only storing a reference.
  Widget<ScrollRect>("ScrollRect")
      .Field<&ScrollRect::content>()
      .Field<&ScrollRect::viewport>()
      .Field<&ScrollRect::horizontal>()
      .Field<&ScrollRect::vertical>()
      .Field<&ScrollRect::movementType>()
      .Field<&ScrollRect::elasticity>()
      .Field<&ScrollRect::inertia>()
      .Field<&ScrollRect::decelerationRate>()
      .Setter<Ref<Scrollbar>>("horizontalScrollbar",
                              [](ScrollRect& s, const Ref<Scrollbar>& b) { s.SetHorizontalScrollbar(b.get()); })
      .Setter<Ref<Scrollbar>>("verticalScrollbar",
                              [](ScrollRect& s, const Ref<Scrollbar>& b) { s.SetVerticalScrollbar(b.get()); })
      .Event<&ScrollRect::onValueChanged>();
  {
    auto input = Widget<InputField>("InputField");
    SelectableFields(input);
    // Text goes through the WithoutNotify setter, like the other widgets' values.
    // ActivateInputField is listed as a method, which makes it an action of the component and not
    // a value to fill in.
    input.Field<&InputField::textComponent>()
        .Field<&InputField::placeholder>()
        .Field<&InputField::characterLimit>()
        .Property("text", &InputField::SetTextWithoutNotify)
        .Event<&InputField::onValueChanged>()
        .Event<&InputField::onEndEdit>()
        .Method<&InputField::ActivateInputField>();
  }
  {
    auto dropdown = Widget<Dropdown>("Dropdown");
    SelectableFields(dropdown);
    // Options are described as a list of strings and come before value, which refers to one of
    // them.
    dropdown.Field<&Dropdown::captionText>()
        .Field<&Dropdown::captionImage>()
        .Setter<std::vector<std::string>>("options",
                                          [](Dropdown& d, const std::vector<std::string>& texts) {
                                            // The full list is built first and handed over in one
                                            // SetOptions call, so an empty description list passes
                                            // an empty option list.
                                            std::vector<OptionData> options;
                                            // Only the text is given; the second member stays
                                            // empty. ["Low", "High"] becomes {"Low", {}} and
                                            // {"High", {}}.
                                            for (const auto& t : texts) options.push_back({t, {}});
                                            d.SetOptions(std::move(options));
                                          })
        .Property("value", &Dropdown::SetValueWithoutNotify)
        .Event<&Dropdown::onValueChanged>();
  }
  {
    auto row = Widget<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    LineLayoutFields(row);
    auto column = Widget<VerticalLayoutGroup>("VerticalLayoutGroup");
    LineLayoutFields(column);
    auto grid = Widget<GridLayoutGroup>("GridLayoutGroup");
    // The grid takes only the common layout fields, as it does not share the row and column base
    // class members.
    LayoutGroupFields(grid);
    grid.Field<&GridLayoutGroup::cellSize>()
        .Field<&GridLayoutGroup::spacing>()
        .Field<&GridLayoutGroup::startCorner>()
        .Field<&GridLayoutGroup::startAxis>()
        .Field<&GridLayoutGroup::constraint>()
        .Field<&GridLayoutGroup::constraintCount>();
  }
  // The keys are spelled out because the members have other names: minWidth fills minW. The
  // one-argument Field form used elsewhere is given nothing but the member pointer.
  Widget<LayoutElement>("LayoutElement")
      .Field("ignoreLayout", &LayoutElement::ignore)
      .Field("minWidth", &LayoutElement::minW)
      .Field("minHeight", &LayoutElement::minH)
      .Field("preferredWidth", &LayoutElement::preferredW)
      .Field("preferredHeight", &LayoutElement::preferredH)
      .Field("flexibleWidth", &LayoutElement::flexibleW)
      .Field("flexibleHeight", &LayoutElement::flexibleH)
      .Field("layoutPriority", &LayoutElement::priority);
  Widget<ContentSizeFitter>("ContentSizeFitter")
      .Field<&ContentSizeFitter::horizontalFit>()
      .Field<&ContentSizeFitter::verticalFit>();
  // Paging is offered both as settings and as the methods NextPage and PreviousPage, with separate
  // events for the page change and for the start and end of a selection change.
  Widget<PageView>("PageView")
      .Field<&PageView::scrollRect>()
      .Field<&PageView::pagination>()
      .Field<&PageView::nextButton>()
      .Field<&PageView::prevButton>()
      .Field<&PageView::startingPage>()
      .Field<&PageView::transitionSpeed>()
      .Field<&PageView::fastSwipeThreshold>()
      .Field<&PageView::distributePages>()
      .Event<&PageView::onPageChanged>()
      .Event<&PageView::onSelectionChangeStart>()
      .Event<&PageView::onSelectionChangeEnd>()
      .Method<&PageView::NextPage>()
      .Method<&PageView::PreviousPage>();
  Widget<OcclusionList>("OcclusionList").Field<&OcclusionList::scrollRect>().Field<&OcclusionList::margin>();
}

}  // namespace eng::scene
