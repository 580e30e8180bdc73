#include "platform/skin/skin.h"
#include "platform/widgets/combo_box.h"
#include "platform/widgets/edit_box.h"
#include "platform/widgets/image_box.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/push_button.h"
#include "platform/widgets/shape.h"
#include "platform/widgets/status_bar.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/timer.h"
#include "platform/widgets/vertical_gauge.h"
#include "support/key_input.h"
#include "support/mouse_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace vellora {
namespace {

using test::ClickOn;
using test::MoveOn;
using test::PressOn;
using test::ReleaseOn;

TEST(GaugeFill, WholePercentsOfTheBarFromTheBottom) {
    struct Case {
        int progress, max, height, filled;
    } cases[] = {
        {0, 154, 348, 0},      {154, 154, 348, 348},  // empty and full
        {80, 154, 348, 177},   // 51 % of 348 is 177.48: whole percents, rounded down
        {77, 154, 100, 50},    {29, 100, 100, 29},    // exact products stay exact
        {-5, 154, 348, 0},     {561, 190, 348, 348},  // outside the range: its nearer end
        {10, 0, 348, 0},                              // an empty range fills nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GaugeFilledHeight(c.progress, 0, c.max, c.height), c.filled)
            << c.progress << " of " << c.max << " on " << c.height;
    }
}

TEST(VerticalGaugeControl, KeepsItsProgressWithinTheRange) {
    VerticalGauge gauge;
    gauge.resize(100, 350);
    gauge.setMaxValue(154);
    gauge.setProgress(561);
    EXPECT_EQ(gauge.progress(), 154);
    EXPECT_EQ(gauge.filledHeight(), 348);
    gauge.setProgress(-3);
    EXPECT_EQ(gauge.progress(), 0);
    gauge.setProgress(120);
    gauge.setMaxValue(90);
    EXPECT_EQ(gauge.progress(), 90);
}

TEST(StatusBarPanels, FixedWidthsAndTheLastFillsTheRest) {
    const std::vector<int> widths{180, 120, 70, 150, 280, 40};
    const std::vector<QRect> places = StatusPanelPlaces(widths, 1016, 19);
    const std::vector<QRect> expected{{0, 0, 180, 19},   {180, 0, 120, 19}, {300, 0, 70, 19},
                                      {370, 0, 150, 19}, {520, 0, 280, 19}, {800, 0, 216, 19}};
    EXPECT_EQ(places, expected);
    EXPECT_EQ(StatusPanelPlaces(widths, 500, 19).back(), QRect(800, 0, 0, 19));
}

TEST(StatusBarPanels, AClickAnywhereIsReported) {
    StatusBar bar;
    bar.resize(1016, 19);
    bar.setPanelWidths({180, 120, 70, 150, 280, 40});
    int clicks = 0;
    QObject::connect(&bar, &StatusBar::clicked, [&] { ++clicks; });
    for (int x : {5, 350, 1000}) ClickOn(&bar, QPoint(x, 9));
    EXPECT_EQ(clicks, 3);
    bar.setPanelText(2, QStringLiteral("COM 7"));
    bar.setPanelText(9, QStringLiteral("nowhere"));
    EXPECT_EQ(bar.panelText(2), QStringLiteral("COM 7"));
    EXPECT_EQ(bar.panelText(9), QString());
}

TEST(ComboBoxControl, ReportsOnlyTheUsersChanges) {
    ComboBox combo;
    combo.addItems({QStringLiteral("  3"), QStringLiteral("  7")});
    int changes = 0;
    QObject::connect(&combo, &ComboBox::changed, [&] { ++changes; });
    combo.setCurrentIndex(1);
    combo.setText(QStringLiteral("  3"));
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(changes, 0);
    emit combo.activated(1);  // the user picks an item
    EXPECT_EQ(changes, 1);
}

TEST(ComboBoxControl, TypingIntoAnEditableOneIsAChange) {
    ComboBox combo;
    combo.makeEditable(ComboBox::TypedText::EveryEdit);
    int changes = 0;
    QObject::connect(&combo, &ComboBox::changed, [&] { ++changes; });
    combo.setText(QStringLiteral("COM0"));
    EXPECT_EQ(combo.text(), QStringLiteral("COM0"));
    EXPECT_EQ(changes, 0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(combo.lineEdit(), &key);
    EXPECT_EQ(changes, 1);
}

// A box whose typed text counts once the typing is done, in an active window
// beside a button that takes the focus on a click; "  3" is chosen among
// "  1", "  3" and "  12". Its handler only notes the text and selects
// nothing, so that nothing but the box itself keeps a change from counting
// twice.
class TypedWhenDone : public ::testing::Test {
public:
    void SetUp() override {
        combo = new ComboBox(&window);
        combo->addItems({QStringLiteral("  1"), QStringLiteral("  3"), QStringLiteral("  12")});
        combo->makeEditable(ComboBox::TypedText::WhenDone);
        combo->setCurrentIndex(1);
        button = new PushButton(&window);
        button->move(0, 40);
        QObject::connect(combo, &ComboBox::changed, [this] { changes << combo->text(); });
        window.show();
        QApplication::setActiveWindow(&window);
        combo->setFocus();
        ASSERT_TRUE(combo->hasFocus());
    }

    static void Key(Qt::Key key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        test::KeyToFocus(key, text, modifiers);
    }
    static void Type(const char* keys) { test::TypeToFocus(keys); }
    static void TypeOver(const char* keys) {
        Key(Qt::Key_A, QString(), Qt::ControlModifier);
        Type(keys);
    }
    // A click into the typing field after its text, where the typing goes on.
    void ClickAfterTheText() {
        QLineEdit* field = combo->lineEdit();
        test::ClickOn(field, QPoint(field->width() - 2, field->height() / 2));
        ASSERT_TRUE(combo->hasFocus());
    }

    QWidget window;
    ComboBox* combo = nullptr;
    PushButton* button = nullptr;
    QStringList changes;  // the text each change saw
};

// Typing key by key is no change; its end is one, with the text as typed,
// also when the text is an item's.
TEST_F(TypedWhenDone, TheTextCountsOnceWhenTheTypingIsDone) {
    struct Ending {
        const char* name;
        std::function<void(TypedWhenDone&)> end;
    } endings[] = {
        {"Enter", [](TypedWhenDone&) { Key(Qt::Key_Return); }},
        {"Tab", [](TypedWhenDone&) { Key(Qt::Key_Tab); }},
        {"Shift+Tab", [](TypedWhenDone&) { Key(Qt::Key_Backtab, QString(), Qt::ShiftModifier); }},
        {"a click on a button", [](TypedWhenDone& t) { ClickOn(t.button); }},
        {"a control acting on the text", [](TypedWhenDone& t) { t.combo->finishTyping(); }},
        {"Enter, then the focus goes",
         [](TypedWhenDone& t) {
             Key(Qt::Key_Return);
             ClickOn(t.button);
             t.combo->finishTyping();
         }},
    };
    for (const char* typed : {"12", "  12"}) {
        for (const Ending& e : endings) {
            SCOPED_TRACE(std::string(e.name) + " after \"" + typed + "\"");
            combo->setCurrentIndex(1);
            combo->setFocus();
            changes.clear();
            TypeOver(typed);
            EXPECT_EQ(changes, QStringList()) << "nothing while typing";
            EXPECT_EQ(combo->text(), QString::fromLatin1(typed));
            e.end(*this);
            EXPECT_EQ(changes, QStringList{QString::fromLatin1(typed)});
        }
    }
}

// Blanks typed first are not completed into an item: "  1" stays "  1".
TEST_F(TypedWhenDone, TheTextStaysAsTyped) {
    TypeOver("  1");
    EXPECT_EQ(combo->text(), QStringLiteral("  1"));
    Key(Qt::Key_Return);
    EXPECT_EQ(changes, QStringList{QStringLiteral("  1")});
}

// Nothing typed, nothing to count.
TEST_F(TypedWhenDone, EnterOrLeavingWithoutTypingIsNoChange) {
    Key(Qt::Key_Return);
    ClickOn(button);
    combo->finishTyping();
    EXPECT_EQ(changes, QStringList());
}

// Only the user moving on inside the window ends the typing. A half-typed
// "  1", which is an item's text on the way to "  12", stays as typed through
// anything else, and nothing picks its item; the typing goes on after.
TEST_F(TypedWhenDone, NothingButTheUsersMoveOnEndsTheTyping) {
    struct Interruption {
        const char* name;
        std::function<void(TypedWhenDone&)> happen;
    } interruptions[] = {
        {"another window becomes active",
         [](TypedWhenDone& t) {
             QWidget other;
             other.show();
             QApplication::setActiveWindow(&other);
             ASSERT_FALSE(t.combo->hasFocus());
             QApplication::setActiveWindow(&t.window);
         }},
        {"the field's edit menu",
         [](TypedWhenDone& t) {
             std::unique_ptr<QMenu> menu(t.combo->lineEdit()->createStandardContextMenu());
             menu->popup(t.combo->mapToGlobal(QPoint()));
             menu->close();
         }},
        {"the window minimised and restored",
         [](TypedWhenDone& t) {
             t.window.showMinimized();
             t.window.showNormal();
             QApplication::setActiveWindow(&t.window);
         }},
        {"the program takes the focus away",
         [](TypedWhenDone& t) {
             t.combo->clearFocus();
             t.ClickAfterTheText();
         }},
        {"the drop-down opened and closed with Escape",
         [](TypedWhenDone& t) {
             Key(Qt::Key_F4);
             ASSERT_TRUE(t.combo->view()->isVisible());
             Key(Qt::Key_Escape);
             ASSERT_FALSE(t.combo->view()->isVisible());
         }},
    };
    for (const Interruption& i : interruptions) {
        SCOPED_TRACE(i.name);
        combo->setCurrentIndex(1);
        combo->setFocus();
        changes.clear();
        TypeOver("  1");
        i.happen(*this);
        EXPECT_EQ(changes, QStringList());
        EXPECT_EQ(combo->text(), QStringLiteral("  1"));
        EXPECT_EQ(combo->currentIndex(), 1) << "no item picked";
        ASSERT_TRUE(combo->hasFocus());
        Key(Qt::Key_End);
        Type("2");
        Key(Qt::Key_Return);
        EXPECT_EQ(changes, QStringList{QStringLiteral("  12")});
    }
}

// The program hiding the box (its page, its window closed) drops a half-typed
// text: nothing counts, and the box shows its choice again.
TEST_F(TypedWhenDone, TheProgramHidingTheBoxDropsTheTyping) {
    for (QWidget* hidden : {static_cast<QWidget*>(combo), static_cast<QWidget*>(&window)}) {
        SCOPED_TRACE(hidden == combo ? "the box hidden" : "the window closed");
        TypeOver("  1");
        hidden == combo ? combo->hide() : static_cast<void>(window.close());
        EXPECT_EQ(combo->text(), QStringLiteral("  3"));
        combo->show();
        window.show();
        QApplication::setActiveWindow(&window);
        combo->setFocus();
        Key(Qt::Key_Return);
        ClickOn(button);
        EXPECT_EQ(changes, QStringList());
    }

    // The program choosing an item ends the typing as well.
    combo->setFocus();
    Type("1");
    combo->setCurrentIndex(2);
    Key(Qt::Key_Return);
    EXPECT_EQ(changes, QStringList());
}

// A pick replaces the typing and counts at once, once: the box shows the item
// picked, also when it is the chosen one or equals the text typed.
TEST_F(TypedWhenDone, APickReplacesTheTypingAndCountsAtOnce) {
    struct Pick {
        const char* name;
        const char* typed;
        std::function<void()> pick;
        const char* picked;
    } picks[] = {
        {"the next item with the Down key", "5", [] { Key(Qt::Key_Down); }, "  12"},
        {"the item typed with the Down key", "  12", [] { Key(Qt::Key_Down); }, "  12"},
        {"the chosen item in the drop-down",
         "12",
         [] {
             Key(Qt::Key_F4);
             Key(Qt::Key_Return);
         },
         "  3"},
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(p.name);
        combo->setCurrentIndex(1);
        combo->setFocus();
        changes.clear();
        TypeOver(p.typed);
        p.pick();
        EXPECT_EQ(changes, QStringList{QString::fromLatin1(p.picked)});
        EXPECT_EQ(combo->text(), QString::fromLatin1(p.picked));
        combo->setFocus();
        Key(Qt::Key_Return);
        ClickOn(button);
        combo->finishTyping();
        EXPECT_EQ(changes.size(), 1);
    }
}

TEST(ComboBoxControl, ReportsTheCloseUpOfItsList) {
    ComboBox combo;
    combo.addItems({QStringLiteral("  3"), QStringLiteral("  7")});
    int closeUps = 0;
    QObject::connect(&combo, &ComboBox::closedUp, [&] { ++closeUps; });
    combo.hidePopup();
    EXPECT_EQ(closeUps, 0);
    combo.show();
    combo.showPopup();
    combo.hidePopup();
    EXPECT_EQ(closeUps, 1);
}

TEST(EditBoxControl, TheKeyPressHandlerSeesAndFiltersEachCharacter) {
    EditBox edit;
    QList<QChar> seen;
    edit.setKeyPressHandler([&](QChar& key) {
        seen.append(key);
        if (!key.isDigit() && key != QChar(u'\b')) key = QChar();
    });
    const auto type = [&](Qt::Key k, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&edit, &event);
    };
    type(Qt::Key_1, QStringLiteral("1"));
    type(Qt::Key_A, QStringLiteral("a"));
    type(Qt::Key_2, QStringLiteral("2"));
    type(Qt::Key_Backspace, QString());
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
    EXPECT_EQ(seen, QList<QChar>({u'1', u'a', u'2', u'\b'}));
}

TEST(EditBoxControl, EveryChangeOfTheTextIsReported) {
    EditBox edit;
    int changes = 0;
    QObject::connect(&edit, &EditBox::changed, [&] { ++changes; });
    edit.setText(QStringLiteral("0"));
    EXPECT_EQ(changes, 1);
}

TEST(ImageBoxControl, ReportsPressMoveAndReleaseWithTheClickBeforeTheRelease) {
    ImageBox image;
    image.resize(103, 18);
    QStringList events;
    QObject::connect(&image, &ImageBox::mouseDown,
                     [&](const MouseArgs& e) { events << QStringLiteral("down %1,%2").arg(e.x).arg(e.y); });
    QObject::connect(&image, &ImageBox::mouseMove,
                     [&](const MouseArgs& e) { events << QStringLiteral("move %1,%2").arg(e.x).arg(e.y); });
    QObject::connect(&image, &ImageBox::mouseUp, [&](const MouseArgs& e) {
        EXPECT_EQ(e.sender, &image);
        events << QStringLiteral("up %1,%2").arg(e.x).arg(e.y);
    });
    QObject::connect(&image, &ImageBox::clicked, [&] { events << QStringLiteral("click"); });
    PressOn(&image, QPoint(10, 5));
    MoveOn(&image, QPoint(10, 30));
    ReleaseOn(&image, QPoint(10, 9));
    EXPECT_EQ(events, QStringList({"down 10,5", "move 10,30", "click", "up 10,9"}));
}

// Clicks belong to the control under the pointer: an unbound one must not
// hand its click to the panel beneath it, as Qt would by default.
TEST(KitControls, KeepTheirClicksFromTheParent) {
    Panel panel;
    int panelClicks = 0;
    QObject::connect(&panel, &Panel::clicked, [&] { ++panelClicks; });
    auto* label = new Label(&panel);
    auto* shape = new Shape(&panel);
    auto* gauge = new VerticalGauge(&panel);
    auto* paintBox = new PaintBox(&panel);
    auto* disabled = new PushButton(&panel);
    disabled->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{label, shape, gauge, paintBox, disabled}) {
        w->setGeometry(10, 10, 50, 50);
        ClickOn(w);
    }
    EXPECT_EQ(panelClicks, 0);
    ClickOn(&panel, QPoint(100, 100));
    EXPECT_EQ(panelClicks, 1);
}

TEST(KitControls, AReleaseOutsideIsNoClick) {
    Label label;
    label.resize(50, 20);
    int clicks = 0;
    QObject::connect(&label, &Label::clicked, [&] { ++clicks; });
    PressOn(&label, QPoint(5, 5));
    ReleaseOn(&label, QPoint(80, 5));
    PressOn(&label, QPoint(5, 5), Qt::RightButton);
    ReleaseOn(&label, QPoint(5, 5), Qt::RightButton);
    EXPECT_EQ(clicks, 0);
}

TEST(TimerControl, RunsOnlyWhileEnabledWithAnInterval) {
    Timer timer;
    EXPECT_FALSE(timer.isRunning());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isRunning());
    timer.setInterval(0);
    EXPECT_FALSE(timer.isRunning());
    timer.setInterval(400);
    EXPECT_TRUE(timer.isRunning());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
}

// The skin's style sheet must not take back a font set after a control was
// made, neither when it is shown nor when its section changes.
TEST(SkinnedControls, KeepTheirFontsThroughShowAndSectionChanges) {
    const QString previous = qApp->styleSheet();
    qApp->setStyleSheet(SkinStyleSheet());
    {
        QWidget window;
        auto* button = new PushButton(&window);
        button->setFont(CaptionFont(16));
        auto* combo = new ComboBox(&window);
        combo->setFont(CaptionFont(34));
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(button->font().pixelSize(), 16);
        EXPECT_EQ(combo->font().pixelSize(), 34);
        button->setFont(CaptionFont(19));
        SetSkinSection(button, SkinSection::UpDownBtn);
        EXPECT_EQ(button->font().pixelSize(), 19);
        EXPECT_EQ(SkinSectionOf(button), QStringLiteral("UPDOWNBTN"));
    }
    qApp->setStyleSheet(previous);
}

// The text typed into an editable combo box is drawn in the box's own font,
// set before or after it became editable, and through the skin's polish.
TEST(SkinnedControls, AnEditableComboBoxShowsItsTextInItsOwnFont) {
    const QString previous = qApp->styleSheet();
    qApp->setStyleSheet(SkinStyleSheet());
    {
        QWidget window;
        auto* early = new ComboBox(&window);
        early->setFont(CaptionFont(21));
        early->makeEditable(ComboBox::TypedText::EveryEdit);
        auto* late = new ComboBox(&window);
        late->makeEditable(ComboBox::TypedText::WhenDone);
        late->setFont(CaptionFont(21));
        window.show();
        QApplication::processEvents();
        for (ComboBox* combo : {early, late}) {
            EXPECT_EQ(combo->lineEdit()->font().pixelSize(), 21);
            EXPECT_EQ(combo->lineEdit()->font().family(), combo->font().family());
        }
    }
    qApp->setStyleSheet(previous);
}

// A choice that cannot be taken looks it, and every radio button shows its
// circle, chosen or not.
TEST(SkinnedControls, RadioButtonsShowTheirCircleAndWhetherTheyCanBeChosen) {
    const QString previous = qApp->styleSheet();
    qApp->setStyleSheet(SkinStyleSheet());
    {
        QWidget window;
        const auto radio = [&window](bool enabled) {
            auto* button = new QRadioButton(QStringLiteral("7"), &window);
            SetSkinSection(button, SkinSection::RadioButton);
            button->setGeometry(0, 0, 56, 24);
            button->setEnabled(enabled);
            return button;
        };
        QRadioButton* free = radio(true);
        QRadioButton* taken = radio(false);
        window.show();
        QApplication::processEvents();
        const auto painted = [](QWidget* w) {
            QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        const QImage freeLook = painted(free);
        EXPECT_NE(freeLook, painted(taken));
        // The circle stands left of the caption, drawn while unchecked.
        QStyleOptionButton option;
        option.initFrom(free);
        const QRect circle = free->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, free);
        int drawn = 0;
        for (int y = 0; y < freeLook.height(); ++y) {
            for (int x = 0; x < std::min(freeLook.width(), circle.right() + 1); ++x) {
                if (qAlpha(freeLook.pixel(x, y)) > 128) ++drawn;
            }
        }
        EXPECT_GT(drawn, 20);
    }
    qApp->setStyleSheet(previous);
}

}  // namespace
}  // namespace vellora
