// The window's controls, built from the table of the window's controls
// (form/controls.h) that the web page builds from too, and the score row that
// the load step moves.

#include "ui/form1.h"

#include "form/controls.h"
#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/caption_style.h"
#include "ui/fonts.h"
#include "ui/label_fit.h"
#include "ui/placement.h"
#include "ui/qt_text.h"
#include "ui/tail_line_edit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include <array>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace ui {

using namespace Qt::StringLiterals;

namespace {

QColor colourOf(runtime::Rgb rgb)
{
    return QColor::fromRgba(rgb);
}

// The classic face colour of dialog windows, fixed whatever the desktop's
// theme: the tank's white, the water's light cyan and the shadow's black all
// stand out on it, which a dark theme would not allow. In high contrast the
// window's face is the picture's black backdrop and the labels on it are
// white; buttons and boxes keep their light faces and black text either way.
QPalette facePalette(runtime::Rgb face, runtime::Rgb labelText)
{
    QPalette palette(colourOf(form::faceColour));
    palette.setColor(QPalette::Window, colourOf(face));
    palette.setColor(QPalette::Base, colourOf(form::boxColour));
    palette.setColor(QPalette::Text, colourOf(form::textColour));
    palette.setColor(QPalette::WindowText, colourOf(labelText));
    palette.setColor(QPalette::ButtonText, colourOf(form::textColour));
    return palette;
}

Qt::Alignment alignmentOf(form::Align align)
{
    switch (align) {
    case form::Align::Left:
        return Qt::AlignLeft;
    case form::Align::Centre:
        return Qt::AlignHCenter;
    case form::Align::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

QLabel* makeLabel(QWidget* parent, const form::Control& control, QStyle* captionStyle)
{
    auto* label = new QLabel(toQString(control.caption), parent);
    label->setStyle(captionStyle);
    label->setAlignment(alignmentOf(control.align) | Qt::AlignTop);
    label->setWordWrap(control.wordWrap);
    if (control.colours) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, colourOf(control.colours->background));
        colours.setColor(QPalette::WindowText, colourOf(control.colours->text));
        label->setPalette(colours);
        label->setAutoFillBackground(true);
    }
    if (control.border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    return label;
}

QLineEdit* makeTextBox(QWidget* parent, const form::Control& control)
{
    // The two boxes the learner types into hold texts of any length; the
    // score boxes only ever show a number or a mark.
    QLineEdit* box = control.enabled ? new TailLineEdit(parent) : new QLineEdit(parent);
    box->setText(toQString(control.caption));
    box->setAlignment(alignmentOf(control.align));
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setEnabled(control.enabled);
    return box;
}

QWidget* makeControl(QWidget* parent, const form::Control& control, QStyle* captionStyle)
{
    QWidget* widget = nullptr;
    switch (control.kind) {
    case form::Kind::Label:
        widget = makeLabel(parent, control, captionStyle);
        break;
    case form::Kind::TextBox:
        widget = makeTextBox(parent, control);
        break;
    case form::Kind::Button:
        widget = new QPushButton(toQString(control.caption), parent);
        break;
    }
    widget->setObjectName(QString::fromStdString(form::objectName(control)));
    return widget;
}

}  // namespace

void Form1::createControls()
{
    setWindowTitle(toQString(form::windowCaption));
    setPalette(facePalette(form::faceColour, form::textColour));
    setAutoFillBackground(true);

    // Before any child exists, so that none is known to a screen reader by a wrong role.
    installAccessibleRoles();
    // First of the children, so that every control lies above it.
    pictureArea = new StandIn(this, QAccessible::Graphic);
    pictureArea->setObjectName(u"picture"_s);
    announcer = new Announcer(this);

    // Every control of the table, each kept under its name; the table lists
    // them in focus order, which the focus chain below follows.
    const std::array<std::pair<std::string_view, QLabel* Form1::*>, 6> labels{{
        {"Label1", &Form1::Label1}, {"Label2", &Form1::Label2}, {"Label3", &Form1::Label3},
        {"Label4", &Form1::Label4}, {"Label5", &Form1::Label5}, {"Label6", &Form1::Label6},
    }};
    const std::array<std::pair<std::string_view, QPushButton* Form1::*>, 3> buttons{{
        {"Command1", &Form1::Command1}, {"Command3", &Form1::Command3}, {"Command5", &Form1::Command5},
    }};
    const std::array<std::pair<std::string_view, TailLineEdit* Form1::*>, 2> answerBoxes{{
        {"Text3", &Form1::Text3}, {"Text7", &Form1::Text7},
    }};
    Command2 = new QButtonGroup(this);
    Command2->setObjectName(u"Command2"_s);
    QList<QWidget*> focusChain;
    // The labels hold it only through a guarded pointer: gone before them, it leaves them Qt's own style.
    auto* captionStyle = new CaptionStyle;
    captionStyle->setParent(this);
    for (const form::Control& control : form::controls()) {
        QWidget* widget = makeControl(this, control, captionStyle);
        tableControls.emplace_back(&control, widget);
        if (control.kind != form::Kind::Label && control.enabled)
            focusChain.append(widget);
        if (control.name == "Command2")
            Command2->addButton(qobject_cast<QPushButton*>(widget), control.index);
        else if (control.name == "Text1")
            Text1[control.index] = qobject_cast<QLineEdit*>(widget);
        else if (control.name == "Text2")
            Text2[control.index] = qobject_cast<QLineEdit*>(widget);
        for (const auto& [name, member] : labels)
            if (control.name == name)
                this->*member = qobject_cast<QLabel*>(widget);
        for (const auto& [name, member] : buttons)
            if (control.name == name)
                this->*member = qobject_cast<QPushButton*>(widget);
        for (const auto& [name, member] : answerBoxes)
            if (control.name == name)
                this->*member = qobject_cast<TailLineEdit*>(widget);
    }

    connect(Command2, &QButtonGroup::idClicked, this,
            [this](int index) { Command2_Click(static_cast<qint16>(index)); });
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    // Whatever puts text into a box (typing, pasting, an input method, a screen
    // reader) goes to the drill at once; the keypad and the submit then work on
    // exactly what the box holds. A box that already holds the drill's text has
    // just been set from it, and copying a huge text back would be wasted.
    connect(Text7, &TailLineEdit::wholeTextChanged, this, [this] {
        if (!Text7->holds(drill.entry()))
            drill.typeEntry(toU16(Text7->wholeText()));
    });
    connect(Text3, &TailLineEdit::wholeTextChanged, this, [this] {
        if (!Text3->holds(drill.submitted()))
            drill.typeSubmitted(toU16(Text3->wholeText()));
    });

    // The focus cycles through the keypad, the submit button, the entry, the
    // next and quit buttons and the answer box, starting on the keypad's 0.
    for (qsizetype i = 1; i < focusChain.size(); ++i)
        setTabOrder(focusChain[i - 1], focusChain[i]);
    Command2->button(0)->setFocus();
    nameControls();
    layOut();
    fitToScreen();
}

QRect Form1::onWindow(const form::Rect& place) const
{
    return scaledRect(QRect(place.left, place.top, place.width, place.height), scale);
}

// Every control at its described place and font size, at the window's scale.
void Form1::layOut()
{
    setFixedSize(scaledRect(QRect(QPoint(0, 0), clientSize), scale).size());
    for (const auto& [control, widget] : tableControls) {
        widget->setGeometry(onWindow(control->place));
        const qreal points = control->points * scale;
        widget->setFont(control->face == form::Face::FixedPitch ? fixedPitchFont(points) : proportionalFont(points));
    }
    fitFixedCaptions();
    fitCaptions();
}

// A window larger than its screen's free area, with the frame the window
// manager gives it, is laid out smaller as one piece until all of it fits,
// and placed anew; a window that fits keeps its layout and its place. It
// never grows back, so the layout changes at most when a frame first shows.
void Form1::fitToScreen()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins frameMargins(client.left() - frame.left(), client.top() - frame.top(),
                                frame.right() - client.right(), frame.bottom() - client.bottom());
    const qreal fitting = scaleToFit(clientSize, frameMargins, available);
    const bool placed = testAttribute(Qt::WA_Moved);
    if (placed && fitting >= scale)
        return;
    if (fitting < scale) {
        scale = fitting;
        layOut();
        placeScoreRow();
        if (drill.hasProblem())
            nameQuestion();
        update();
    }
    move(placeInArea(size().grownBy(frameMargins), available));
}

void Form1::useHighContrast()
{
    shownPalette = &runtime::highContrastPalette;
    setPalette(facePalette(shownPalette->backdrop, form::highContrastLabelColour));
    if (!picture.isNull())
        rasterisePicture();
    update();
}

// The title and the legend never change their captions: they are fitted once
// for each layout, and the prompts each time they change.
void Form1::fitFixedCaptions()
{
    const auto down = [this](int y) { return int(std::lround(y * scale)); };
    // The title and the legend stand above the picture: the title may reach
    // down to the legend cube (y 65); a cut legend sentence would hide the
    // density, so a third line may use the free 18 px below it.
    fitLabel(*Label1, onWindow(form::find("Label1")->place), down(65));
    fitLabel(*Label2, onWindow(form::find("Label2")->place), down(72 + 59));
}

void Form1::fitCaptions()
{
    const auto described = [this](const char* name) { return onWindow(form::find(name)->place); };
    fitLabel(*Label3, described("Label3"), height());
    fitLabel(*Label4, described("Label4"), height());
    fitLabel(*Label5, described("Label5"), height());
    fitLabel(*Label6, described("Label6"), height());
}

void Form1::placeScoreRow()
{
    for (qint16 i = Text1.first; i <= Text1.last; ++i) {
        const form::Control& number = *form::find("Text1", i);
        Text1[i]->setGeometry(onWindow(form::placeAfterLoad(number)));
        Text1[i]->setText(toQString(form::textAfterLoad(number)));
    }
    for (qint16 i = Text2.first; i <= Text2.last; ++i) {
        Text2[i]->setGeometry(onWindow(form::placeAfterLoad(*form::find("Text2", i))));
    }
}

}  // namespace ui
