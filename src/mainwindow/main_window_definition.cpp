/*
 * Builds the main window from two tables of rows. Each row names a TfrmMain member, its parent's
 * object name, its geometry, its look and the member functions its events call. BuildMainWindow
 * builds the first table, then the bar-graph segments on PanelUst, then the second table, then the
 * timers, and applies the branding last. A map from object name to control, local to that call,
 * lets each row find a parent built earlier. Every bound handler runs inside RunShowingExceptions.
 * A row that asks for an event its control type lacks, or names a parent not yet built, stops the
 * program with qFatal while the window is built.
 */
#include "mainwindow/main_window_definition.h"

#include "branding/branding.h"
#include "liveview/level_zones.h"
#include "liveview/view_colour.h"
#include "mainwindow/button_looks.h"
#include "mainwindow/tfrm_main.h"
#include "platform/message_sink.h"
#include "platform/skin/skin.h"
#include "platform/widgets/docking.h"
#include "platform/widgets/text_metrics.h"
#include "platform/widgets/vcl_colour.h"

#include <QHash>
#include <QIcon>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vellora {
namespace {

using ClickHandler = void (TfrmMain::*)();
using MouseHandler = void (TfrmMain::*)(const MouseArgs&);
using KeyPressHandler = void (TfrmMain::*)(QChar&);

// The member functions a row binds, one per kind of event; a null pointer binds nothing. Click,
// change and close-up take no argument, the mouse handlers take the MouseArgs of the signal, and
// the key-press handler gets the key by reference, so it can change it.
struct Handlers {
    ClickHandler click = nullptr;
    ClickHandler change = nullptr;
    ClickHandler closeUp = nullptr;
    MouseHandler mouseDown = nullptr;
    MouseHandler mouseMove = nullptr;
    MouseHandler mouseUp = nullptr;
    KeyPressHandler keyPress = nullptr;
};

// Also used for the timers' timeout signal. The handler pointer is captured by value; capturing
// the form by reference holds because the form is the context object, and Qt drops the connection
// when that object is destroyed.
template <class Sender, class Signal>
void Bind(Sender* sender, Signal signal, TfrmMain& form, ClickHandler handler) {
    QObject::connect(sender, signal, &form, [&form, handler] { RunShowingExceptions([&] { (form.*handler)(); }); });
}

// As Bind, but it forwards the MouseArgs the signal carries to the handler.
template <class Sender, class Signal>
void BindMouse(Sender* sender, Signal signal, TfrmMain& form, MouseHandler handler) {
    QObject::connect(sender, signal, &form,
                     [&form, handler](const MouseArgs& e) { RunShowingExceptions([&] { (form.*handler)(e); }); });
}

// Stops the program, naming the control's object name and the kind of event, when present is
// false.
void RequireEvent(bool present, const QWidget* control, const char* event) {
    if (!present) qFatal("%s has no %s event", qPrintable(control->objectName()), event);
}

// Connects the events a row binds, each to the event of its kind of control.
template <class W>
void ConnectEvents(W* control, TfrmMain& form, const Handlers& h) {
    // Each test is decided at compile time for the control type: the requires-expression asks
    // whether W has a member called clicked. A row that binds a click on a type without one still
    // compiles, and fails only when the window is built.
    if (h.click) {
        if constexpr (requires { &W::clicked; }) Bind(control, &W::clicked, form, h.click);
        else RequireEvent(false, control, "click");
    }
    if (h.change) {
        if constexpr (requires { &W::changed; }) Bind(control, &W::changed, form, h.change);
        else RequireEvent(false, control, "change");
    }
    if (h.closeUp) {
        if constexpr (requires { &W::closedUp; }) Bind(control, &W::closedUp, form, h.closeUp);
        else RequireEvent(false, control, "close-up");
    }
    if (h.mouseDown) {
        if constexpr (requires { &W::mouseDown; }) BindMouse(control, &W::mouseDown, form, h.mouseDown);
        else RequireEvent(false, control, "mouse-down");
    }
    if (h.mouseMove) {
        if constexpr (requires { &W::mouseMove; }) BindMouse(control, &W::mouseMove, form, h.mouseMove);
        else RequireEvent(false, control, "mouse-move");
    }
    if (h.mouseUp) {
        if constexpr (requires { &W::mouseUp; }) BindMouse(control, &W::mouseUp, form, h.mouseUp);
        else RequireEvent(false, control, "mouse-up");
    }
    // Key presses come through no signal: only an EditBox takes a handler, through
    // setKeyPressHandler.
    if (h.keyPress) {
        if constexpr (std::is_same_v<W, EditBox>) {
            // The handler is copied into the lambda because h refers to a row of a table that is
            // discarded once the build ends.
            control->setKeyPressHandler([&form, handler = h.keyPress](QChar& key) {
                RunShowingExceptions([&] { (form.*handler)(key); });
            });
        } else {
            RequireEvent(false, control, "key-press");
        }
    }
}

// Bits that Row::Is combines. Build reads kHidden, kDisabled, kHandCursor and kHoverLook; the
// Configure overload of each control type reads the others it concerns, and a bit that its type's
// overload does not read has no effect.
enum Flag : unsigned {
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kFixedSize = 1u << 2,   // a label that does not size itself to its caption
    kWordWrap = 1u << 3,
    kCentred = 1u << 4,     // text centred
    kHandCursor = 1u << 5,
    kEditable = 1u << 6,    // a combo box the user can type into, each edit a change
    kReadOnly = 1u << 7,
    kHoverLook = 1u << 8,   // the push button lights up under the pointer
    kBold = 1u << 9,
    kNoPen = 1u << 10,      // a shape without outline
    kGlyphRight = 1u << 11,
    kVertical = 1u << 12,
    kVerdana = 1u << 13,    // the design's Verdana in place of the window's Tahoma
    kTypedWhenDone = 1u << 14,  // with kEditable: a typed text is a change once the typing is done
};

// One control of the window definition. The kind of control is the type of
// the window's member it is stored in.
class Row {
public:
    // The control type W is deduced from the member pointer, and the three stored functions keep
    // it: create_ makes a W and stores it in that member, configure_ calls the Configure overload
    // for W, and connect_ binds what W offers. One vector can thus hold rows of every control
    // type; a member type that no Configure overload takes does not compile.
    template <class W>
    Row(W* TfrmMain::*member, const char* name, const char* parent, QRect place)
        : name_(QString::fromLatin1(name)),
          parent_(QString::fromLatin1(parent)),
          place_(place),
          create_([member](TfrmMain& form, QWidget* parentWidget) -> QWidget* {
              // Created with its parent, so Qt deletes it with that parent; the form's member only
              // points at it.
              auto* control = new W(parentWidget);
              form.*member = control;
              return control;
          }),
          configure_([](QWidget* control, const Row& row) { row.Configure(static_cast<W*>(control)); }),
          connect_([](QWidget* control, TfrmMain& form, const Handlers& h) {
              ConnectEvents(static_cast<W*>(control), form, h);
          }) {}

    // Setters return the row so that a definition can chain them. Is adds bits, so two calls keep
    // both sets.
    Row& Is(unsigned flags) { flags_ |= flags; return *this; }
    // Sets the size and the colour together: a later Font call without a colour puts the colour
    // back to black.
    Row& Font(int pixelSize, QColor colour = Qt::black) { fontPx_ = pixelSize; fontColour_ = colour; return *this; }
    Row& Caption(const char* utf8) { caption_ = QString::fromUtf8(utf8); return *this; }
    Row& Colour(QColor colour) { colour_ = colour; return *this; }
    Row& Docked(Align align) { align_ = align; return *this; }
    Row& Bevel(Panel::Bevel bevel) { bevel_ = bevel; return *this; }
    Row& Section(SkinSection section) { section_ = section; return *this; }
    Row& Insets(QMargins insets) { insets_ = insets; return *this; }
    // The gauge takes both values as its maximum and progress; the progress bar takes only the
    // maximum, as its upper end.
    Row& Range(int maximum, int position = 0) { maximum_ = maximum; position_ = position; return *this; }
    Row& Picture(const char* resource) { picture_ = QString::fromLatin1(resource); return *this; }
    Row& Items(QStringList items) { items_ = std::move(items); return *this; }
    // Shares items_ with Items: on a status bar the list is the panel texts, on a combo box the
    // items, and whichever setter is called last wins.
    Row& Panels(std::vector<int> widths, QStringList texts) {
        widths_ = std::move(widths);
        items_ = std::move(texts);
        return *this;
    }

    // Each On setter replaces a handler of the same kind given earlier on the same row.
    Row& OnClick(ClickHandler h) { handlers_.click = h; return *this; }
    Row& OnChange(ClickHandler h) { handlers_.change = h; return *this; }
    Row& OnCloseUp(ClickHandler h) { handlers_.closeUp = h; return *this; }
    Row& OnMouseDown(MouseHandler h) { handlers_.mouseDown = h; return *this; }
    // Sets all three mouse handlers at once, replacing any OnMouseDown given earlier.
    Row& OnSliderMouse(MouseHandler down, MouseHandler move, MouseHandler up) {
        handlers_.mouseDown = down;
        handlers_.mouseMove = move;
        handlers_.mouseUp = up;
        return *this;
    }
    Row& OnKeyPress(KeyPressHandler h) { handlers_.keyPress = h; return *this; }

    // Order matters. The parent must already be in built, so rows stand parents first. Geometry is
    // set before Configure, so that a label whose autosize Configure turns on can grow from its
    // design place. Hiding and disabling come after the configuration, and the events are
    // connected last, so that nothing done while configuring reaches a handler.
    void Build(TfrmMain& form, QHash<QString, QWidget*>& built) const {
        // The name frmMain stands for the window itself; any other parent is looked up by object
        // name among the controls already built.
        QWidget* parent = parent_ == QLatin1String("frmMain") ? &form : built.value(parent_);
        // A parent whose row comes later, or whose name is misspelt, stops the build here instead
        // of creating a control without a parent.
        if (parent == nullptr) qFatal("%s: parent %s not built yet", qPrintable(name_), qPrintable(parent_));
        QWidget* control = create_(form, parent);
        control->setObjectName(name_);
        control->setGeometry(place_);
        configure_(control, *this);
        if (flags_ & kHandCursor) control->setCursor(Qt::PointingHandCursor);
        if (flags_ & kDisabled) control->setEnabled(false);
        if (flags_ & kHidden) control->hide();
        // The control is cast without a check, so kHoverLook belongs only on rows whose control is
        // a button.
        if (flags_ & kHoverLook) InstallHoverLook(static_cast<QAbstractButton*>(control));
        // Align::None leaves the control at its design geometry.
        if (align_ != Align::None) SetAlign(control, align_);
        connect_(control, form, handlers_);
        // Registered under its object name so that later rows can name it as parent; a second row
        // with the same name replaces the earlier entry.
        built.insert(name_, control);
    }

private:
    // Every control type that takes a font gets it from here: the row's pixel size, bold when
    // kBold is set, Verdana when kVerdana is set and Tahoma otherwise. Rows without Font keep 11
    // px.
    QFont RowFont() const {
        return CaptionFont(fontPx_, (flags_ & kBold) != 0, (flags_ & kVerdana) ? TypeFace::Verdana : TypeFace::Tahoma);
    }

    // The bevel is always set, raised unless the row says otherwise; the skin section and the dock
    // insets are set only when the row gives them.
    void Configure(Panel* p) const {
        p->setBevel(bevel_);
        if (section_) SetSkinSection(p, *section_);
        if (insets_) SetDockInsets(p, *insets_);
    }
    void Configure(Label* l) const {
        // Sizing first, so that a fixed-size label keeps its design size.
        l->setAutoSize((flags_ & kFixedSize) == 0);
        l->setWordWrap((flags_ & kWordWrap) != 0);
        l->setFont(RowFont());
        l->setFontColor(fontColour_);
        // Centres only horizontally; without kCentred the label keeps the alignment it was created
        // with.
        if (flags_ & kCentred) l->setAlignment(Qt::AlignHCenter);
        // The caption comes last, so an autosized label measures it with the row's font and wrap
        // setting.
        l->setCaption(caption_);
    }
    void Configure(StaticText* s) const {
        s->setFont(RowFont());
        // A row without Colour leaves colour_ as an invalid QColor, and the static text keeps its
        // own colour.
        if (colour_.isValid()) s->setColor(colour_);
        s->setCaption(caption_);
    }
    void Configure(Shape* s) const {
        s->setBrushColor(colour_);
        s->setPenVisible((flags_ & kNoPen) == 0);
    }
    void Configure(VerticalGauge* g) const {
        g->setMaxValue(maximum_);
        g->setProgress(position_);
        g->setForeColor(colour_);
    }
    // An empty path leaves the image without a picture; the rows give paths inside the Qt
    // resources (":/…").
    void Configure(ImageBox* i) const {
        if (!picture_.isEmpty()) i->setPicture(QPixmap(picture_));
    }
    void Configure(PaintBox*) const {}
    // widths_ sets the panels; the texts fill them from the first. StatusBar1's six widths with
    // three texts leave panels 3 to 5 without a text.
    void Configure(StatusBar* s) const {
        s->setPanelWidths(widths_);
        for (int i = 0; i < items_.size(); ++i) s->setPanelText(i, items_[i]);
    }
    void Configure(ComboBox* c) const {
        c->setFont(RowFont());
        // An editable box reports a change on every edit, or with kTypedWhenDone only once the
        // typing is done: cbComPort takes the first way, cbStepAddress the second.
        if (flags_ & kEditable) {
            c->makeEditable((flags_ & kTypedWhenDone) ? ComboBox::TypedText::WhenDone : ComboBox::TypedText::EveryEdit);
        }
        c->addItems(items_);
        // Leaves the box with no item selected once its items are added. Configure runs before
        // connect_, so no change handler is bound yet and none is called for this.
        c->setCurrentIndex(-1);
    }
    void Configure(EditBox* e) const {
        e->setFont(RowFont());
        // Read-only only with kReadOnly: edUst, edTres and edStepUst.
        e->setReadOnly((flags_ & kReadOnly) != 0);
    }
    void Configure(PushButton* b) const {
        b->setFont(RowFont());
        b->setText(caption_);
    }
    void Configure(SpeedButton* b) const {
        b->setFont(RowFont());
        b->setText(caption_);
        if (!picture_.isEmpty()) b->setGlyph(QPixmap(picture_));
        // The glyph stays on the left unless kGlyphRight is set; of the table's rows, only
        // sbtSound sets it.
        b->setGlyphSide((flags_ & kGlyphRight) ? SpeedButton::GlyphSide::Right : SpeedButton::GlyphSide::Left);
    }
    void Configure(ProgressBar* p) const { p->setRange(0, maximum_); }
    void Configure(vellora::Bevel*) const {}
    // Horizontal unless the row sets kVertical.
    void Configure(QSlider* s) const {
        KeepMouseToItself(s);
        s->setOrientation((flags_ & kVertical) ? Qt::Vertical : Qt::Horizontal);
    }

    QString name_;
    QString parent_;
    QRect place_;
    // Steps tied to the control type, set once by the constructor; Build calls them in the order
    // create, configure, connect.
    std::function<QWidget*(TfrmMain&, QWidget*)> create_;
    std::function<void(QWidget*, const Row&)> configure_;
    std::function<void(QWidget*, TfrmMain&, const Handlers&)> connect_;

    // Bits of Flag, read by Build and by the Configure overloads.
    unsigned flags_ = 0;
    int fontPx_ = 11;  // the window's font, Tahoma 8 pt
    QColor fontColour_ = Qt::black;
    QString caption_;
    // Invalid until Colour is called; the shape's brush, the gauge's fore colour and the static
    // text read it.
    QColor colour_;
    Align align_ = Align::None;
    Panel::Bevel bevel_ = Panel::Bevel::Raised;
    // Set only by Section; empty leaves the panel's skin section as it is.
    std::optional<SkinSection> section_;
    std::optional<QMargins> insets_;
    int maximum_ = 100;
    int position_ = 0;
    QString picture_;
    // Combo-box items, or the status-bar texts when set through Panels.
    QStringList items_;
    std::vector<int> widths_;
    Handlers handlers_;
};

// Turns the member and parent tokens into strings. The member's name becomes the object name, and
// the parent token is matched against object names in Build, so it must be written exactly as the
// parent's member name, or as frmMain for the window.
#define C(name, parent, x, y, w, h) Row(&TfrmMain::name, #name, #parent, QRect(x, y, w, h))

// Shorthands of the definition.
const QColor kGreen = FromVclColour(4892163);
const QColor kRed = Qt::red;
const QColor kWhite = Qt::white;
const QColor kBlack = Qt::black;
constexpr auto kNone = Panel::Bevel::None;
constexpr auto kLowered = Panel::Bevel::Lowered;

// Both sbtSound and sbtLang start with this picture; sbtSoundClick and SwitchLanguage put their
// own glyphs on them later.
constexpr char kSoundOffGlyph[] = ":/forms/loudspeaker_off.png";
constexpr char kSlider[] = ":/forms/slider.png";
constexpr char kScaleMark[] = ":/forms/scale_mark.png";
constexpr char kThresholdLine[] = ":/forms/threshold_line.png";

// Every control of the window up to the bar graph's segments, parents before
// their children. Within one parent, controls without a window of their own
// (labels, shapes, images, gauges, paint boxes, speed buttons) come before
// those with one, as the class library orders and stacks them.
std::vector<Row> ControlsBeforeSegments() {
    // Labels given a size of 0 by 0 take their size from the autosize, which Configure turns on
    // unless kFixedSize is set. Most panels and captions bind sPanel3Click, sPanel12Click,
    // sPanel14Click, sPanel15Click or lbStateClick, and each of these only closes the language
    // panel. The wizard's scale marks call the main screen's slider handlers; of the wizard's
    // rows, only imStepSlider has handlers of its own.
    return {
        // Search screen and first-launch prompt, drawn on the window itself.
        C(lbSearch, frmMain, 454, 152, 0, 0).Font(21).Is(kHidden),
        C(lbCountDevice, frmMain, 468, 259, 0, 0).Font(19).Is(kHidden),
        // Its height follows its text at its width: three lines in some languages.
        C(lbOnlyTX, frmMain, 340, 120, 455, 66).Font(27).Is(kHidden | kWordWrap),
        C(lbLanguage, frmMain, 452, 303, 0, 0).Font(19).Is(kHidden),

        // Manual search screen.
        C(sPanel17, frmMain, 0, 0, 1017, 546).Is(kHidden),
        C(lbComPort, sPanel17, 300, 233, 0, 0).Font(21),
        C(lbNumber, sPanel17, 300, 307, 0, 0).Font(21),
        C(lbDetectSensor, sPanel17, 458, 353, 0, 0).Font(21, kRed).Is(kCentred),
        C(cbComPort, sPanel17, 458, 265, 100, 33).Font(21).Is(kEditable).OnChange(&TfrmMain::cbComPortChange),
        C(edAddress, sPanel17, 458, 303, 100, 33).Font(21)
            .OnChange(&TfrmMain::edAddressChange).OnKeyPress(&TfrmMain::edAddressKeyPress),
        C(btStart, sPanel17, 551, 256, 160, 65).Font(16).Is(kHoverLook).OnClick(&TfrmMain::btStartClick),
        C(btSetupWizard3, sPanel17, 428, 411, 160, 65).Font(16).Is(kDisabled | kHoverLook)
            .OnClick(&TfrmMain::btSetupWizard3Click),
        C(btNext3, sPanel17, 618, 411, 160, 65).Font(16).Is(kDisabled | kHoverLook)
            .OnClick(&TfrmMain::btNext3Click),

        // Tool bar: the state field fills what the three buttons leave.
        C(sPanel1, frmMain, 0, 0, 1016, 46).Docked(Align::Top).Insets({1, 1, 1, 5}).Is(kHidden)
            .OnClick(&TfrmMain::sPanel3Click),
        C(shState, sPanel1, 121, 1, 894, 40).Colour(ClScrollBar()).Docked(Align::Client),
        C(sbtSound, sPanel1, 1, 1, 40, 40).Picture(kSoundOffGlyph).Is(kGlyphRight).Docked(Align::Left)
            .OnClick(&TfrmMain::sbtSoundClick),
        C(sbtLang, sPanel1, 41, 1, 40, 40).Picture(kSoundOffGlyph).Docked(Align::Left)
            .OnClick(&TfrmMain::sbtLangClick),
        C(sbtAboutProgramm, sPanel1, 81, 1, 40, 40).Picture(":/forms/about.png").Docked(Align::Left)
            .OnClick(&TfrmMain::sbtAboutProgrammClick),
        C(lbState, sPanel1, 440, 6, 0, 0).Font(21, kWhite).Is(kBold | kVerdana).Caption("Неизвестно")
            .OnClick(&TfrmMain::lbStateClick),
        C(Image3, sPanel1, 915, 4, 88, 31).Is(kHandCursor).OnClick(&TfrmMain::Image3Click),

        // Status bar and status line, docked at the bottom in this order.
        C(StatusBar1, frmMain, 0, 546, 1016, 19).Docked(Align::Bottom)
            .Panels({180, 120, 70, 150, 280, 40}, {"", "", "СОМ 3"}).OnClick(&TfrmMain::StatusBar1Click),
        C(sPanel4, frmMain, 0, 500, 1016, 46).Docked(Align::Bottom).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(shStatus, sPanel4, 1, 1, 1014, 44).Colour(ClSilver()).Docked(Align::Client)
            .OnMouseDown(&TfrmMain::shUst1MouseDown),
        C(lbStatus, sPanel4, 500, 16, 0, 0).Font(16, kWhite).Is(kBold | kVerdana).OnClick(&TfrmMain::sPanel3Click),

        // Margins of the per-language layout.
        C(pnLeft, frmMain, 0, 0, 0, 565).Bevel(kNone).Docked(Align::Left),
        C(pnRight, frmMain, 1016, 0, 0, 565).Bevel(kNone).Docked(Align::Right),

        // Main screen, left column.
        C(sPanel5, frmMain, 0, 46, 320, 454).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(sPanel12, sPanel5, 0, 0, 320, 30).OnClick(&TfrmMain::sPanel12Click),
        C(sLabel1, sPanel12, 100, 2, 0, 0).Font(21).OnClick(&TfrmMain::sPanel12Click),
        C(sPanel6, sPanel5, 0, 30, 320, 142).OnClick(&TfrmMain::sPanel3Click),
        C(lbAddress, sPanel6, 24, 34, 0, 0).Font(21).Is(kCentred | kVerdana).OnClick(&TfrmMain::sPanel3Click),
        C(lbAddress2, sPanel6, 32, 68, 256, 41).Font(13).Is(kFixedSize | kWordWrap | kCentred)
            .OnClick(&TfrmMain::sPanel3Click),
        C(cbAddress, sPanel6, 156, 30, 100, 33).Font(34)
            .OnChange(&TfrmMain::cbChange2Execute).OnCloseUp(&TfrmMain::cbAddressCloseUp),
        C(sPanel8, sPanel5, 0, 172, 320, 142).OnClick(&TfrmMain::sPanel3Click),
        C(lbLetter, sPanel8, 64, 33, 0, 0).Font(21).Is(kCentred | kVerdana).OnClick(&TfrmMain::sPanel3Click),
        C(stLetter, sPanel8, 156, 24, 100, 42).Font(27),
        C(btLitera, sPanel8, 80, 82, 160, 35).Font(13).Is(kHoverLook).OnClick(&TfrmMain::btLiteraClick),
        C(sPanel7, sPanel5, 0, 314, 320, 140).OnClick(&TfrmMain::sPanel3Click),
        C(lbRxPower, sPanel7, 100, 23, 0, 0).Font(21).Is(kCentred | kVerdana).OnClick(&TfrmMain::sPanel3Click),
        C(lbRxPower2, sPanel7, 24, 60, 271, 40).Font(13).Is(kHidden | kFixedSize | kWordWrap)
            .OnClick(&TfrmMain::sPanel3Click),
        C(stRxPower, sPanel7, 122, 50, 75, 42).Font(27).Is(kHidden),
        C(btSetupWizard, sPanel7, 80, 81, 160, 35).Font(13).Is(kHoverLook)
            .OnClick(&TfrmMain::btSetupWizardClick),

        // Main screen, sensitivity panel.
        C(sPanel3, frmMain, 320, 46, 375, 454).Bevel(kLowered).Section(SkinSection::PanelLow).Is(kHidden)
            .OnClick(&TfrmMain::sPanel3Click),
        C(cZone1, sPanel3, 130, 80, 100, 350).Range(154, 80).Colour(kGreen),
        C(Image2, sPanel3, 130, 173, 230, 3).Picture(kThresholdLine).Is(kHidden),
        C(PaintBox1, sPanel3, 130, 80, 100, 350)
            .OnClick(&TfrmMain::PaintBox1Click).OnMouseDown(&TfrmMain::PaintBox1MouseDown),
        C(lbPercent10, sPanel3, 62, 404, 0, 0).Font(27).Caption("10 -"),
        C(lbPercent20, sPanel3, 62, 344, 0, 0).Font(27).Caption("20 - "),
        C(lbPercent40, sPanel3, 62, 274, 0, 0).Font(27).Caption("40 - "),
        C(lbPercent60, sPanel3, 62, 204, 0, 0).Font(27).Caption("60 - "),
        C(lbPercent80, sPanel3, 62, 134, 0, 0).Font(27).Caption("80 - "),
        C(lbPercent100, sPanel3, 48, 64, 0, 0).Font(27).Caption("100 - "),
        C(lbPercent, sPanel3, 102, 51, 0, 0).Font(21).Caption("%"),
        C(imScale1, sPanel3, 107, 362, 7, 62).Picture(kScaleMark)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(imScale2, sPanel3, 107, 296, 7, 62).Picture(kScaleMark)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(imScale3, sPanel3, 107, 226, 7, 62).Picture(kScaleMark)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(imScale4, sPanel3, 107, 156, 7, 62).Picture(kScaleMark)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(imScale5, sPanel3, 107, 86, 7, 62).Picture(kScaleMark)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(lbTreshold, sPanel3, 229, 155, 0, 0).Font(15, kRed),
        C(imSlider, sPanel3, 127, 203, 103, 18).Picture(kSlider)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(Image1, sPanel3, 304, 84, 7, 351).Is(kHidden),
        C(Label4, sPanel3, 314, 64, 0, 0).Caption("3.0").Is(kHidden),
        C(Label1, sPanel3, 321, 430, 0, 0).Caption("0.0").Is(kHidden),
        C(lbTreshold_new, sPanel3, 250, 30, 0, 0).Font(15).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(sPanel18, sPanel3, 1, 1, 373, 30).Docked(Align::Top).OnClick(&TfrmMain::sPanel15Click),
        C(sLabel2, sPanel18, 35, 2, 0, 0).Font(21).OnClick(&TfrmMain::sPanel15Click),
        C(tbTreshold, sPanel3, 265, 128, 28, 200).Is(kHidden | kVertical),
        C(btTresUp, sPanel3, 265, 95, 28, 28).Is(kHidden),
        C(btTresDown, sPanel3, 265, 333, 28, 28).Is(kHidden),
        C(stTreshold, sPanel3, 258, 53, 42, 37).Font(21).Is(kHidden),
        C(stValue, sPanel3, 130, 20, 100, 48).Font(27).Is(kHidden),
        C(pbWaitTres, sPanel3, 112, 227, 150, 25).Is(kHidden),

        // Main screen, settings panel. Its rows stand in the definition's
        // order (number change above speed); the layout pass stacks them.
        C(sPanel2, frmMain, 695, 46, 320, 454).Is(kHidden),
        C(sPanel15, sPanel2, 0, 0, 320, 30).OnClick(&TfrmMain::sPanel15Click),
        C(sLabel7, sPanel15, 29, 2, 0, 0).Font(21).OnClick(&TfrmMain::sPanel15Click),
        C(sPanel14, sPanel2, 0, 30, 320, 142).OnClick(&TfrmMain::sPanel14Click),
        C(lbARUValue, sPanel14, 16, 20, 0, 0).Font(21).OnClick(&TfrmMain::sPanel3Click),
        C(lbARUValue2, sPanel14, 11, 45, 0, 0).Font(21).OnClick(&TfrmMain::sPanel3Click),
        C(lbARUValue3, sPanel14, 62, 70, 0, 0).Font(21).OnClick(&TfrmMain::sPanel3Click),
        C(stARUValue, sPanel14, 171, 20, 100, 42).Font(27),
        C(btARU, sPanel14, 80, 81, 160, 35).Font(13).Is(kHoverLook).OnClick(&TfrmMain::btARUClick),
        C(sPanel16, sPanel2, 0, 172, 320, 142).OnClick(&TfrmMain::sPanel14Click),
        C(lbAddr, sPanel16, 10, 5, 0, 0).Font(21).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(lbAddr2, sPanel16, 16, 24, 102, 100).Font(21).Is(kWordWrap).OnClick(&TfrmMain::sPanel3Click),
        C(stAddr, sPanel16, 171, 53, 100, 42).Font(27),
        C(btChangeAddr, sPanel16, 80, 82, 160, 35).Font(13).Is(kHoverLook).OnClick(&TfrmMain::btChangeAddrClick),
        C(btOk, sPanel16, 56, 100, 83, 32).Font(13).Is(kHidden),
        C(btCancel, sPanel16, 160, 100, 83, 32).Font(13).Is(kHidden),
        C(sPanel11, sPanel2, 0, 314, 320, 140).OnClick(&TfrmMain::sPanel3Click),
        C(lbSpeed, sPanel11, 16, 24, 152, 100).Font(21).Is(kWordWrap).OnClick(&TfrmMain::sPanel3Click),
        C(lbSpeed2, sPanel11, 16, 120, 0, 0).Font(13).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(lbSpeed3, sPanel11, 276, 56, 0, 0).Font(21).Caption("м/с").OnClick(&TfrmMain::sPanel3Click),
        C(stSpeed, sPanel11, 171, 53, 100, 42).Font(24),
        C(btSpeed, sPanel11, 80, 82, 160, 35).Font(13).Is(kHoverLook).OnClick(&TfrmMain::btSpeedClick),
        C(sPanel9, sPanel2, 0, 30, 320, 213).Is(kHidden),
        C(lbUst, sPanel9, 11, 21, 158, 50).Font(19).Is(kFixedSize | kWordWrap),
        C(lbUst2, sPanel9, 15, 94, 289, 34).Font(13).Is(kFixedSize | kWordWrap),
        C(edUst, sPanel9, 180, 19, 75, 42).Font(27).Is(kReadOnly),
        C(btNext, sPanel9, 80, 162, 150, 30).Font(13).Is(kHoverLook),
        C(sPanel10, sPanel2, 0, 243, 320, 213).Is(kHidden),
        C(lbTres, sPanel10, 19, 21, 0, 0).Font(15),
        C(lbTres2, sPanel10, 10, 85, 299, 53).Font(13).Is(kFixedSize | kWordWrap),
        C(edTres, sPanel10, 180, 19, 60, 42).Font(27).Is(kReadOnly),
        C(btCloseSetting, sPanel10, 88, 162, 150, 30).Font(13).Is(kHoverLook),

        // Wizard screen: the step panel.
        C(PanelStep, frmMain, 0, 46, 450, 454).Is(kHidden),
        C(sBevel1, PanelStep, 0, 52, 450, 3),
        C(lbStep, PanelStep, 30, 11, 0, 0).Font(24),
        C(lbHint, PanelStep, 38, 77, 387, 330).Font(19).Is(kFixedSize | kWordWrap),
        C(btBack, PanelStep, 78, 420, 96, 30).Font(12).Is(kDisabled | kHoverLook).OnClick(&TfrmMain::btBackClick),
        C(btNextStep, PanelStep, 274, 421, 96, 30).Font(12).Is(kHoverLook).OnClick(&TfrmMain::btNextStepClick),
        C(btEndSetting, PanelStep, 172, 418, 96, 30).Font(12).Is(kHidden | kHoverLook)
            .OnClick(&TfrmMain::btEndSettingClick),
        C(btContinue, PanelStep, 172, 420, 96, 30).Font(12).Is(kHidden | kHoverLook),
        C(btExit, PanelStep, 274, 420, 96, 30).Font(12).Is(kHidden | kHoverLook),

        // Wizard screen: the setup panel with the sensitivity step drawn on it
        // and the step groups above it.
        C(PanelSetup, frmMain, 450, 46, 566, 454).Bevel(kNone).Is(kHidden),
        C(cStepZone1, PanelSetup, 135, 70, 100, 350).Range(190).Colour(kGreen).Is(kHidden),
        C(imTresStep, PanelSetup, 135, 163, 230, 3).Picture(kThresholdLine).Is(kHidden),
        C(StepPaintBox1, PanelSetup, 135, 70, 100, 350).Is(kHidden)
            .OnClick(&TfrmMain::StepPaintBox1Click).OnMouseDown(&TfrmMain::StepPaintBox1MouseDown),
        C(lbStepPercent10, PanelSetup, 72, 394, 0, 0).Font(27).Caption("10 - ").Is(kHidden),
        C(lbStepPercent20, PanelSetup, 72, 334, 0, 0).Font(27).Caption("20 - ").Is(kHidden),
        C(lbStepPercent40, PanelSetup, 72, 264, 0, 0).Font(27).Caption("40 - ").Is(kHidden),
        C(lbStepPercent60, PanelSetup, 72, 194, 0, 0).Font(27).Caption("60 - ").Is(kHidden),
        C(lbStepPercent80, PanelSetup, 72, 124, 0, 0).Font(27).Caption("80 - ").Is(kHidden),
        C(lbStepPercent100, PanelSetup, 57, 54, 0, 0).Font(27).Caption("100 - ").Is(kHidden),
        C(lbStepPercent, PanelSetup, 104, 41, 0, 0).Font(21).Caption("%").Is(kHidden),
        C(imStepScale1, PanelSetup, 109, 352, 7, 62).Picture(kScaleMark).Is(kHidden)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(imStepScale2, PanelSetup, 109, 286, 7, 62).Picture(kScaleMark).Is(kHidden)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(imStepScale3, PanelSetup, 109, 216, 7, 62).Picture(kScaleMark).Is(kHidden)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(imStepScale4, PanelSetup, 109, 146, 7, 62).Picture(kScaleMark).Is(kHidden)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(imStepScale5, PanelSetup, 109, 76, 7, 62).Picture(kScaleMark).Is(kHidden)
            .OnSliderMouse(&TfrmMain::imSliderMouseDown, &TfrmMain::imSliderMouseMove, &TfrmMain::imSliderMouseUp),
        C(lbStepTres_new, PanelSetup, 268, 145, 0, 0).Font(15, kRed).Is(kHidden),
        C(imStepSlider, PanelSetup, 132, 193, 103, 18).Picture(kSlider)
            .OnSliderMouse(&TfrmMain::imStepSliderMouseDown, &TfrmMain::imStepSliderMouseMove,
                           &TfrmMain::imStepSliderMouseUp),

        C(PanelAddress, PanelSetup, 123, 106, 320, 213).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepAddress, PanelAddress, 30, 76, 0, 0).Font(21).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepAddress2, PanelAddress, 35, 140, 250, 0).Font(16).Is(kWordWrap | kCentred)
            .OnClick(&TfrmMain::sPanel3Click),
        C(cbStepAddress, PanelAddress, 180, 72, 75, 33).Font(21).Is(kEditable | kTypedWhenDone)
            .OnChange(&TfrmMain::cbStepAddressChange).OnCloseUp(&TfrmMain::cbStepAddressCloseUp),

        C(PanelNumberChange, PanelSetup, 123, 106, 320, 213).Is(kHidden).OnClick(&TfrmMain::sPanel14Click),
        C(lbStepAddr, PanelNumberChange, 40, 5, 0, 0).Font(21).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepAddr2, PanelNumberChange, 16, 74, 121, 58).Font(19).Is(kFixedSize | kWordWrap)
            .OnClick(&TfrmMain::sPanel3Click),
        C(edStepAddr, PanelNumberChange, 181, 72, 75, 33).Font(21).Is(kDisabled)
            .OnChange(&TfrmMain::edStepAddrChange),
        C(btStepChangeAddr, PanelNumberChange, 80, 141, 160, 35).Font(13).Is(kHoverLook)
            .OnClick(&TfrmMain::btStepChangeAddrClick),
        C(btStepOk, PanelNumberChange, 56, 170, 83, 32).Font(13).Is(kHidden),
        C(btStepCancel, PanelNumberChange, 160, 170, 83, 32).Font(13).Is(kHidden),

        C(PanelLetter, PanelSetup, 123, 106, 320, 213).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepLetter, PanelLetter, 64, 76, 0, 0).Font(21).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepLetter2, PanelLetter, 24, 10, 271, 49).Font(16).Is(kHidden | kFixedSize | kWordWrap | kCentred)
            .OnClick(&TfrmMain::sPanel3Click),
        C(stStepLetter, PanelLetter, 181, 72, 75, 42).Font(27),
        C(btStepLetter, PanelLetter, 80, 141, 160, 35).Font(13).Is(kHoverLook)
            .OnClick(&TfrmMain::btStepLetterClick),

        C(PanelSpeed, PanelSetup, 123, 106, 320, 213).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepSpeed, PanelSpeed, 34, 72, 0, 0).Font(21).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepSpeed2, PanelSpeed, 10, 10, 0, 0).Font(13).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepSpeed3, PanelSpeed, 276, 80, 0, 0).Font(21).Caption("м/с").OnClick(&TfrmMain::sPanel3Click),
        C(stStepSpeed, PanelSpeed, 171, 72, 100, 42).Font(24),
        C(btStepSpeed, PanelSpeed, 80, 141, 160, 35).Font(13).Is(kHoverLook).OnClick(&TfrmMain::btStepSpeedClick),

        C(PanelRxPower, PanelSetup, 123, 106, 320, 213).Is(kHidden).OnClick(&TfrmMain::sPanel3Click),
        C(lbStepRxPower, PanelRxPower, 24, 62, 140, 61).Font(19).Is(kFixedSize | kWordWrap)
            .OnClick(&TfrmMain::sPanel3Click),
        C(lbStepRxPower2, PanelRxPower, 10, 150, 0, 0).Font(16).OnClick(&TfrmMain::sPanel3Click),
        C(stStepRxPower, PanelRxPower, 181, 72, 75, 42).Font(27),

        C(PanelTres, PanelSetup, 123, 106, 320, 213).Is(kHidden),
        C(lbStepTres, PanelTres, 19, 21, 0, 0).Font(15),
        C(lbStepTres2, PanelTres, 10, 85, 0, 0).Font(13),

        // The alignment bar graph. Its children keep exactly this order.
        C(PanelUst, PanelSetup, 0, 0, 566, 454).Docked(Align::Client).Is(kHidden | kHandCursor),
        C(lbStepUst, PanelUst, 104, 94, 158, 50).Font(19).Is(kHidden | kFixedSize | kWordWrap),
        C(lbStepUst2, PanelUst, 139, 328, 289, 34).Font(13).Is(kHidden | kFixedSize),
        C(Image5, PanelUst, 58, 234, 450, 100).Is(kHidden),
        C(imPolzunok, PanelUst, 280, 224, 5, 120).Is(kHidden),
        C(imUstScale, PanelUst, 42, 344, 481, 25).Picture(":/forms/ust_scale.png"),
        C(lb0, PanelUst, 119, 379, 0, 0).Font(21).Caption("MIN"),
        C(lb1, PanelUst, 182, 379, 0, 0).Font(21).Caption("1.0").Is(kHidden),
        C(lb2, PanelUst, 342, 379, 0, 0).Font(21).Caption("2.0").Is(kHidden),
        C(lb3, PanelUst, 453, 379, 0, 0).Font(21).Caption("MAX"),
        C(shAlarm2, PanelUst, 439, 200, 20, 40).Colour(kRed).Is(kHidden).OnMouseDown(&TfrmMain::shUst1MouseDown),
        C(shAlarm1, PanelUst, 21, 200, 20, 40).Colour(kRed).Is(kHidden).OnMouseDown(&TfrmMain::shUst1MouseDown),
    };
}

// Built after the segments, so among PanelUst's children edStepUst and stStepUst come after every
// segment. The search-screen buttons btSetupWizard2 and btNext2 call the manual search screen's
// handlers. sPanel13 comes last and so lies over the controls under it.
std::vector<Row> ControlsAfterSegments() {
    return {
        C(edStepUst, PanelUst, 282, 92, 75, 42).Font(27).Is(kHidden | kReadOnly),
        C(stStepUst, PanelUst, 223, 92, 80, 42).Font(27),

        // Transmitter-only view and first-launch prompt: windows of their own.
        C(cbLanguage, frmMain, 411, 332, 168, 27).Font(16).Items(FirstLaunchLanguages()).Is(kHidden)
            .OnChange(&TfrmMain::cbLanguageChange),

        // Search screen.
        C(pbSearch, frmMain, 395, 197, 225, 42).Range(10000).Is(kHidden),
        C(btStopSearch, frmMain, 431, 400, 160, 65).Font(16).Is(kDisabled | kHoverLook)
            .OnClick(&TfrmMain::btStopSearchClick),
        C(btReSearch, frmMain, 431, 400, 160, 65).Font(16).Is(kHidden | kHoverLook)
            .OnClick(&TfrmMain::btReSearchClick),
        C(btSetupWizard2, frmMain, 130, 399, 160, 65).Font(16).Is(kDisabled | kHoverLook)
            .OnClick(&TfrmMain::btSetupWizard3Click),
        C(btNext2, frmMain, 725, 400, 160, 65).Font(16).Is(kDisabled | kHoverLook)
            .OnClick(&TfrmMain::btNext3Click),

        // Language panel, over the left column and the step panel.
        C(sPanel13, frmMain, 0, 46, 162, 184).Is(kHidden),
        C(sbtRussian, sPanel13, 1, 0, 160, 35).Font(19).Caption("Русский").OnClick(&TfrmMain::sbtRussianClick),
        C(sbtEnglish, sPanel13, 1, 36, 160, 35).Font(19).Caption("English").OnClick(&TfrmMain::sbtEnglishClick),
        C(sbtDeutsch, sPanel13, 1, 72, 160, 35).Font(19).Caption("Deutsch").OnClick(&TfrmMain::sbtDeutschClick),
        C(sbtFrance, sPanel13, 1, 108, 160, 35).Font(19).Caption("Français").OnClick(&TfrmMain::sbtFranceClick),
        C(sbtCzech, sPanel13, 1, 144, 160, 35).Font(19).Caption("Český").OnClick(&TfrmMain::sbtCzechClick),
    };
}

#undef C

// The segments stand on one baseline, each 4 px higher than the one before
// it in child order; the last eight are red.
void BuildUstSegments(TfrmMain& form) {
    // The bottom edge of every segment: its top is 339 minus its height.
    constexpr int kBaseline = 339;
    for (int order = 1; order <= kBarSegmentCount; ++order) {
        const bool edge = order == 1 || order == kBarSegmentCount;
        // Order 1 starts at x 42 and is 6 px wide; the others step by 6 from 49, each 5 px wide,
        // leaving 1 px between them. Order 2 stands at 49, order 3 at 55, order 10 at 49 + 8 × 6 =
        // 97.
        const int left = order == 1 ? 42 : 49 + (order - 2) * 6;
        const int height = SegmentHeight(order);
        // Its parent is PanelUst, created by the first table, so the segments follow shAlarm1
        // among its children.
        auto* segment = new Shape(form.PanelUst);
        segment->setObjectName(SegmentName(order));
        segment->setGeometry(left, kBaseline - height, edge ? 6 : 5, height);
        segment->setPenVisible(false);
        segment->setBrushColor(ToQColor(SegmentDesignColour(order)));
        // Every segment binds shUst1MouseDown, which only closes the language panel.
        QObject::connect(segment, &Shape::mouseDown, &form, [&form](const MouseArgs& e) {
            RunShowingExceptions([&] { form.shUst1MouseDown(e); });
        });
        // UstSegments counts from 0, the order from 1.
        form.UstSegments[static_cast<std::size_t>(order - 1)] = segment;
    }
}

// One timer: the member it is stored in, its object name, the interval handed to setInterval, and
// the handler its timeout calls.
struct TimerRow {
    Timer* TfrmMain::*member;
    const char* name;
    int interval;
    ClickHandler onTimer;
};

// Nothing here starts a timer: each is started elsewhere, as cbLanguageChange does with
// TimerSearch.
void BuildTimers(TfrmMain& form) {
    const TimerRow rows[] = {
        {&TfrmMain::TimerSearch, "TimerSearch", 200, &TfrmMain::TimerSearchTimer},
        {&TfrmMain::Timer_Letter, "Timer_Letter", 1000, &TfrmMain::Timer_LetterTimer},
        {&TfrmMain::Timer_EditTres, "Timer_EditTres", 100, &TfrmMain::Timer_EditTresTimer},
        {&TfrmMain::Timer_TresbyClick, "Timer_TresbyClick", 500, &TfrmMain::Timer_TresbyClickTimer},
        {&TfrmMain::Timer4, "Timer4", 1000, &TfrmMain::Timer4Timer},
        {&TfrmMain::TimerUpgrade, "TimerUpgrade", 3000, &TfrmMain::TimerUpgradeTimer},
    };
    for (const TimerRow& row : rows) {
        // The form is the parent, so the timer is deleted with it.
        auto* timer = new Timer(&form);
        timer->setObjectName(QString::fromLatin1(row.name));
        timer->setInterval(row.interval);
        Bind(timer, &Timer::timeout, form, row.onTimer);
        form.*row.member = timer;
    }
}

// What the second branding changes in the window: the firm's logo picture and
// its place, and the language panel without the Russian button.
void ApplyBranding(TfrmMain& form, const Branding& branding) {
    // The logo takes the branding's picture and place, and is scaled proportionally or not at all,
    // as logoScaled says.
    form.Image3->setPicture(QPixmap(branding.logoPicture));
    form.Image3->setFit(branding.logoScaled ? ImageBox::Fit::Proportional : ImageBox::Fit::None);
    form.Image3->setGeometry(branding.logoPlace);
    form.setWindowIcon(QIcon(branding.iconPicture));
    // Only the height changes, to the branding's value; the width stays as the table set it.
    form.sPanel13->resize(form.sPanel13->width(), branding.languagePanelHeight);
    // With the Russian button kept, the buttons stay where the table placed them.
    if (branding.russianLanguageButton) return;
    form.sbtRussian->hide();
    // The table places the buttons 36 px apart (0, 36, 72, 108, 144), so moving the other four up
    // by 36 closes the gap: English goes to y 0 and Czech to 108.
    for (SpeedButton* button : {form.sbtEnglish, form.sbtDeutsch, form.sbtFrance, form.sbtCzech}) {
        button->move(button->x(), button->y() - 36);
    }
}

}  // namespace

// The order of these items is the one LanguageIndexOfFirstLaunchItem maps by position: item 5,
// Português, gives language index 0. Adding or reordering an item must change that table along
// with it.
QStringList FirstLaunchLanguages() {
    return {QStringLiteral("Русский"), QStringLiteral("English"),  QStringLiteral("Deutsch"),
            QStringLiteral("Français"), QStringLiteral("Český"),    QStringLiteral("Português"),
            QStringLiteral("Español"),  QStringLiteral("Српски"),   QStringLiteral("Svenska"),
            QStringLiteral("Hrvatski"), QStringLiteral("Italian")};
}

// The branding is applied last, so its logo and language panel replace what the table set; Image3
// and sPanel13 must already exist when it runs.
void BuildMainWindow(TfrmMain& form, const Branding& branding) {
    QHash<QString, QWidget*> built;
    // built is local to this call, so a parent must stand earlier in the same table or in the
    // first one. PanelUst, which the segments and the second table need, is registered by the
    // first.
    for (const Row& row : ControlsBeforeSegments()) row.Build(form, built);
    BuildUstSegments(form);
    for (const Row& row : ControlsAfterSegments()) row.Build(form, built);
    BuildTimers(form);
    ApplyBranding(form, branding);
}

}  // namespace vellora
