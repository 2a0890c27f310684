// The field tables of the engine's UI widgets.
#include "engine/scene/describe.hpp"
#include "engine/scene/engine_components.hpp"
#include "engine/ui/ui.hpp"

namespace eng::scene {

// Padding: [left, right, top, bottom].
template <>
struct Codec<ui::RectOffset> {
  static bool Decode(const Value& v, ui::RectOffset& out, Resolver& r) {
    std::vector<int> n;
    if (!Codec<std::vector<int>>::Decode(v, n, r) || n.size() != 4)
      return r.Fail("expected [left, right, top, bottom]"), false;
    out = {n[0], n[1], n[2], n[3]};
    return true;
  }
};

namespace {

using namespace eng::ui;

// Every widget keeps a rectangle.
template <class T>
Describe<T> Widget(std::string name) {
  Describe<T> d(std::move(name));
  d.Requires("RectTransform");
  return d;
}

template <class T>
void GraphicFields(Describe<T>& d) {
  d.Field("color", &Graphic::color)
      .Field("material", &Graphic::material)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

// A selectable takes the graphic of its object as its target, as a new one does.
template <class T>
void SelectableFields(Describe<T>& d) {
  d.Field("targetGraphic", &Selectable::targetGraphic)
      .Property("interactable", &Selectable::SetInteractable)
      .OnAdd([](T& s) { s.targetGraphic = s.template GetComponent<Graphic>(); });
}

template <class T>
void LayoutGroupFields(Describe<T>& d) {
  d.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

template <class T>
void LineLayoutFields(Describe<T>& d) {
  LayoutGroupFields(d);
  d.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
      .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

}  // namespace

void RegisterUiComponents() {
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
      .Field("renderMode", &Canvas::renderMode)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingOrder", &Canvas::sortingOrder);
  Describe<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

  {
    auto image = Widget<Image>("Image");
    GraphicFields(image);
    image.Setter<std::string>("sprite", [](Image& i, std::string name) { i.SetSprite(Sprite{std::move(name)}); })
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Property("fillAmount", &Image::SetFillAmount);
  }
  {
    auto text = Widget<Text>("Text");
    GraphicFields(text);
    text.Property("text", &Text::SetText)
        .Property("fontSize", &Text::SetFontSize)
        .Field("alignment", &Text::alignment)
        .Field("fontStyle", &Text::fontStyle)
        .Field("supportRichText", &Text::supportRichText)
        .Field("font", &Text::font);
  }
  Describe<Outline>("Outline")
      .Field("effectColor", &Outline::effectColor)
      .Field("effectDistance", &Outline::effectDistance);

  {
    auto button = Widget<Button>("Button");
    SelectableFields(button);
    button.Event("onClick", &Button::onClick);
  }
  {
    auto toggle = Widget<Toggle>("Toggle");
    SelectableFields(toggle);
    toggle.Field("graphic", &Toggle::graphic)
        .Property("isOn", &Toggle::SetIsOnWithoutNotify)
        .Setter<Ref<ToggleGroup>>("group", [](Toggle& t, const Ref<ToggleGroup>& g) { t.SetGroup(g.get()); })
        .Event("onValueChanged", &Toggle::onValueChanged);
  }
  Describe<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
  {
    auto slider = Widget<Slider>("Slider");
    SelectableFields(slider);
    slider.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Property("minValue", &Slider::SetMinValue)
        .Property("maxValue", &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::SetWholeNumbers)
        .Property("value", &Slider::SetValueWithoutNotify)
        .Event("onValueChanged", &Slider::onValueChanged);
  }
  {
    auto bar = Widget<Scrollbar>("Scrollbar");
    SelectableFields(bar);
    bar.Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Property("size", &Scrollbar::SetSize)
        .Property("numberOfSteps", &Scrollbar::SetNumberOfSteps)
        .Property("value", &Scrollbar::SetValueWithoutNotify)
        .Event("onValueChanged", &Scrollbar::onValueChanged);
  }
  Widget<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Setter<Ref<Scrollbar>>("horizontalScrollbar",
                              [](ScrollRect& s, const Ref<Scrollbar>& b) { s.SetHorizontalScrollbar(b.get()); })
      .Setter<Ref<Scrollbar>>("verticalScrollbar",
                              [](ScrollRect& s, const Ref<Scrollbar>& b) { s.SetVerticalScrollbar(b.get()); })
      .Event("onValueChanged", &ScrollRect::onValueChanged);
  {
    auto input = Widget<InputField>("InputField");
    SelectableFields(input);
    input.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Property("text", &InputField::SetTextWithoutNotify)
        .Event("onValueChanged", &InputField::onValueChanged)
        .Event("onEndEdit", &InputField::onEndEdit)
        .Method("ActivateInputField", &InputField::ActivateInputField);
  }
  {
    auto dropdown = Widget<Dropdown>("Dropdown");
    SelectableFields(dropdown);
    dropdown.Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .Setter<std::vector<std::string>>("options",
                                          [](Dropdown& d, const std::vector<std::string>& texts) {
                                            std::vector<OptionData> options;
                                            for (const auto& t : texts) options.push_back({t, {}});
                                            d.SetOptions(std::move(options));
                                          })
        .Property("value", &Dropdown::SetValueWithoutNotify)
        .Event("onValueChanged", &Dropdown::onValueChanged);
  }
  {
    auto row = Widget<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    LineLayoutFields(row);
    auto column = Widget<VerticalLayoutGroup>("VerticalLayoutGroup");
    LineLayoutFields(column);
    auto grid = Widget<GridLayoutGroup>("GridLayoutGroup");
    LayoutGroupFields(grid);
    grid.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
  }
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
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
  Widget<PageView>("PageView")
      .Field("scrollRect", &PageView::scrollRect)
      .Field("pagination", &PageView::pagination)
      .Field("nextButton", &PageView::nextButton)
      .Field("prevButton", &PageView::prevButton)
      .Field("startingPage", &PageView::startingPage)
      .Field("transitionSpeed", &PageView::transitionSpeed)
      .Field("fastSwipeThreshold", &PageView::fastSwipeThreshold)
      .Field("distributePages", &PageView::distributePages)
      .Event("onPageChanged", &PageView::onPageChanged)
      .Event("onSelectionChangeStart", &PageView::onSelectionChangeStart)
      .Event("onSelectionChangeEnd", &PageView::onSelectionChangeEnd)
      .Method("NextPage", &PageView::NextPage)
      .Method("PreviousPage", &PageView::PreviousPage);
  Widget<OcclusionList>("OcclusionList")
      .Field("scrollRect", &OcclusionList::scrollRect)
      .Field("margin", &OcclusionList::margin);
}

}  // namespace eng::scene
