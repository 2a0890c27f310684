// The factory's widgets come wired: their parts are children under the
// expected names and the widget reaches them.
#include "tests/engine/ui/ui_fixture.hpp"

namespace ui_factory_test {

using namespace eng;
using namespace eng::ui;

// Compares the pointers a widget holds with the objects found by path, so renaming or moving a
// part in the factory breaks this test. Where a part shows a value, it is set through the widget
// and read back from the part.
TEST_F(UiTest, FactoryWidgetsComeWiredToTheirParts) {
  ToggleGroup* group = CreateToggleGroup(world, "Group", root());
  Toggle* a = CreateToggle(world, "A", &group->transform(), group);
  Toggle* b = CreateToggle(world, "B", &group->transform(), group);
  a->SetIsOn(true);
  // Both toggles share the group, so switching B on must switch A off.
  b->SetIsOn(true);
  EXPECT_FALSE(a->isOn());
  EXPECT_EQ(b->graphic.get(), world.Find("Canvas/Group/B/Checkmark")->GetComponent<Graphic>());

  Slider* slider = CreateSlider(world, "Slider", root());
  slider->SetValue(0.25f);
  EXPECT_EQ(slider->fillRect.get(), RectTransform::Of(*world.Find("Canvas/Slider/Fill Area/Fill")));
  // The slider shows its value by moving the fill's right anchor, here to a quarter of the fill
  // area.
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax().x, 0.25f);
  EXPECT_TRUE(world.Find("Canvas/Slider/Handle Slide Area/Handle"));

  Scrollbar* bar = CreateScrollbar(world, "Bar", root(), SliderDirection::BottomToTop);
  EXPECT_EQ(bar->handleRect.get(), RectTransform::Of(*world.Find("Canvas/Bar/Sliding Area/Handle")));

  ScrollRect* scroll = CreateScrollView(world, "Scroll", root());
  EXPECT_EQ(scroll->content.get(), RectTransform::Of(*world.Find("Canvas/Scroll/Viewport/Content")));

  InputField* input = CreateInputField(world, "Name", root());
  input->SetText("Ann");
  EXPECT_EQ(input->textComponent->text(), "Ann");
  // The placeholder is hidden as soon as the field holds text.
  EXPECT_FALSE(input->placeholder->enabled());

  Dropdown* dropdown = CreateDropdown(world, "Language", root());
  dropdown->AddOptions(std::vector<std::string>{"English", "Deutsch"});
  // Adding options is enough to show the first one in the label; nothing is selected here.
  EXPECT_EQ(world.Find("Canvas/Language/Label")->GetComponent<Text>()->text(), "English");

  PageView* pages = CreatePageView(world, "Pages", root());
  // Pages are plain children of the scroll content, and the page count follows them without a
  // frame or a registration call.
  for (int i = 0; i < 3; ++i) CreateRect(world, "Page", &pages->scrollRect->content->transform());
  EXPECT_EQ(pages->pageCount(), 3);

  auto* column = CreateLayout<VerticalLayoutGroup>(world, "Column", root());
  EXPECT_TRUE(column->gameObject().GetComponent<RectTransform>());
}

}  // namespace ui_factory_test
