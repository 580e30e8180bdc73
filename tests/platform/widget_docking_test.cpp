/*
 * Tests docking in two ways. DockPlaces is fed a 1016 by 565 area and a list of children, each
 * with an alignment, a visibility flag and a current rectangle, and must return the rectangle each
 * child ends up in. The LiveDocking fixture builds real Panels docked with SetAlign: zero-width
 * left and right margins, plus a column holding a child that fills it. Writes such as SetWidth,
 * SetLeft, setBevel, resize, show and hide must then redock at once, even while the window is
 * hidden.
 */
#include "platform/widgets/docking.h"
#include "platform/widgets/panel.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <ostream>

namespace vellora {
namespace {

// One layout case: a name printed as the test name, the children in creation order, and the
// rectangle each child should get.
struct DockCase {
    const char* what;
    std::vector<DockItem> children;
    std::vector<QRect> expected;
};

// Test names print as the case, not as its bytes.
void PrintTo(const DockCase& c, std::ostream* os) { *os << c.what; }

class DockPlacesTest : public ::testing::TestWithParam<DockCase> {};

TEST_P(DockPlacesTest, PlacesEachChildAtItsEdge) {
    const DockCase& c = GetParam();
    // Every case docks into the same area, starting at the origin.
    EXPECT_EQ(DockPlaces(QRect(0, 0, 1016, 565), c.children), c.expected) << c.what;
}

// In the first case the top bar takes rows 0 to 46 and the bottom bars take 19 and then 46 rows up
// from 565, so the side margins get y 46 and height 565 - 46 - 19 - 46 = 454. In the last case the
// bottom bar lands at 565 - 400 = 165, and the fill starts at 400 with its height held at zero.
INSTANTIATE_TEST_SUITE_P(
    Docking, DockPlacesTest,
    ::testing::Values(
        DockCase{"tool bar on top, status bar and status line at the bottom, margins between",
                 {{Align::Top, true, {0, 0, 1016, 46}},
                  {Align::Bottom, true, {0, 546, 1016, 19}},
                  {Align::Bottom, true, {0, 500, 1016, 46}},
                  {Align::Left, true, {0, 0, 0, 565}},
                  {Align::Right, true, {1016, 0, 0, 565}}},
                 {{0, 0, 1016, 46}, {0, 546, 1016, 19}, {0, 500, 1016, 46}, {0, 46, 0, 454}, {1016, 46, 0, 454}}},
        DockCase{"a hidden docked child takes no room and keeps its place",
                 {{Align::Top, false, {0, 0, 1016, 46}}, {Align::Bottom, true, {0, 546, 1016, 19}},
                  {Align::Left, true, {0, 0, 0, 565}}},
                 {{0, 0, 1016, 46}, {0, 546, 1016, 19}, {0, 0, 0, 546}}},
        DockCase{"left-docked buttons in their order along the edge, the fill gets the rest",
                 {{Align::Client, true, {0, 0, 10, 10}},
                  {Align::Left, true, {80, 0, 40, 40}},
                  {Align::Left, true, {0, 0, 40, 40}},
                  {Align::Left, true, {40, 0, 40, 40}}},
                 {{120, 0, 896, 565}, {80, 0, 40, 565}, {0, 0, 40, 565}, {40, 0, 40, 565}}},
        DockCase{"equal places keep the creation order",
                 {{Align::Left, true, {0, 0, 30, 5}}, {Align::Left, true, {0, 0, 20, 5}}},
                 {{0, 0, 30, 565}, {30, 0, 20, 565}}},
        DockCase{"a child not docked keeps its place and takes no room",
                 {{Align::None, true, {5, 5, 50, 50}}, {Align::Client, true, {0, 0, 1, 1}}},
                 {{5, 5, 50, 50}, {0, 0, 1016, 565}}},
        DockCase{"more docked than room: sizes never go below zero",
                 {{Align::Top, true, {0, 0, 1016, 400}}, {Align::Bottom, true, {0, 0, 1016, 400}},
                  {Align::Client, true, {0, 0, 1, 1}}},
                 {{0, 0, 1016, 400}, {0, 165, 1016, 400}, {0, 400, 1016, 0}}}));

// The window is built hidden and laid out before it is shown; docking must
// follow every write at once all the same.
class LiveDocking : public ::testing::Test {
protected:
    // Both margins start zero wide; the right one sits at x 1016, so its x is the window width
    // minus its width.
    void SetUp() override {
        window.resize(1016, 565);
        left = Dock(new Panel(&window), QRect(0, 0, 0, 565), Align::Left);
        right = Dock(new Panel(&window), QRect(1016, 0, 0, 565), Align::Right);
        column = new Panel(&window);
        column->setGeometry(450, 46, 566, 454);
        fill = Dock(new Panel(column), QRect(0, 0, 10, 10), Align::Client);
        // With no bevel, the fill covers the whole 566 by 454 column, which the fill test asserts
        // before resizing the column.
        column->setBevel(Panel::Bevel::None);
    }

    // Sets the place before the alignment, so the docking starts from that rectangle, and returns
    // the panel for storing in a field.
    static Panel* Dock(Panel* panel, QRect place, Align align) {
        panel->setGeometry(place);
        SetAlign(panel, align);
        return panel;
    }

    QWidget window;
    Panel* left = nullptr;
    Panel* right = nullptr;
    Panel* column = nullptr;
    Panel* fill = nullptr;
};

TEST_F(LiveDocking, ARightMarginFollowsItsNewWidthAtOnce) {
    SetWidth(right, 324);
    EXPECT_EQ(right->x(), 1016 - 324);
    SetWidth(right, 0);
    EXPECT_EQ(right->x(), 1016);
}

// A left-docked panel is held at x 0, so a direct move is put back at once.
TEST_F(LiveDocking, AMoveOfADockedControlIsUndone) {
    SetLeft(left, 200);
    EXPECT_EQ(left->x(), 0);
}

TEST_F(LiveDocking, AFillingChildFollowsItsHiddenParent) {
    ASSERT_EQ(fill->geometry(), QRect(0, 0, 566, 454));
    SetHeight(column, 300);
    SetWidth(column, 822);
    EXPECT_EQ(fill->geometry(), QRect(0, 0, 822, 300));
}

// A lowered bevel insets the docking area by one pixel on each side: 566 by 454 becomes 564 by 452
// at 1,1.
TEST_F(LiveDocking, TheBevelKeepsDockedChildrenInside) {
    column->setBevel(Panel::Bevel::Lowered);
    EXPECT_EQ(fill->geometry(), QRect(1, 1, 564, 452));
}

// The zero-wide right margin ends up at the new width, and the left margin spans the new height.
TEST_F(LiveDocking, AWindowResizeRedocksItsChildren) {
    window.show();
    window.resize(1920, 1000);
    EXPECT_EQ(right->x(), 1920);
    EXPECT_EQ(left->height(), 1000);
}

// The new top panel takes 46 rows, leaving the left margin 565 - 46 = 519 high; hiding it gives
// those rows back.
TEST_F(LiveDocking, ShowingAndHidingADockedChildRedocksTheOthers) {
    auto* top = Dock(new Panel(&window), QRect(0, 0, 1016, 46), Align::Top);
    EXPECT_EQ(left->geometry(), QRect(0, 46, 0, 519));
    top->hide();
    EXPECT_EQ(left->geometry(), QRect(0, 0, 0, 565));
    top->show();
    EXPECT_EQ(left->geometry(), QRect(0, 46, 0, 519));
}

}  // namespace
}  // namespace vellora
