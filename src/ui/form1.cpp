#include "ui/form1.h"

#include "session/keyboard.h"
#include "session/spoken.h"
#include "ui/announcer.h"
#include "ui/end_program.h"
#include "ui/placement.h"
#include "ui/qt_text.h"
#include "ui/raster_image.h"
#include "ui/tail_line_edit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>

namespace ui {

Form1::Form1(runtime::RandomSource& random, const runtime::Clock& clock, QWidget* parent)
    : QWidget(parent), clock(clock), drill(random)
{
    createControls();
    Form_Load();
}

void Form1::Form_Load()
{
    drill.load(clock);
    placeScoreRow();
}

void Form1::Form_Activate()
{
    NewProblem();
}

bool Form1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Qt raises activation each time the learner comes back to the window, and
    // none at all under an X server without a window manager. The first problem
    // comes once, on the first show or activation, whichever is first; coming
    // back must never replace a problem in the middle of a question.
    const bool firstAppearance = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    if (firstAppearance && !activated) {
        activated = true;
        Form_Activate();
    }
    // A screen reader learns of the window when it first becomes active; a
    // message said at the first show, before that, is lost (Orca never spoke
    // it). So the first question is said then, and only then.
    if (event->type() == QEvent::WindowActivate && !firstQuestionSaid) {
        firstQuestionSaid = true;
        say(session::spoken::questionAnnouncement(drill.questionNumber(), drill.problem()));
    }
    return handled;
}

// Keys reach the window only when the focused control has no use for them
// (a line edit passes Return on after emitting its own signals);
// session::keyboard says what each does.
void Form1::keyPressEvent(QKeyEvent* event)
{
    using namespace session::keyboard;
    QWidget* focused = focusWidget();
    auto* focusedButton = qobject_cast<QAbstractButton*>(focused);
    const Focus focus = focused == Text7 ? Focus::Entry
                        : focused == Text3 ? Focus::SubmittedBox
                        : focusedButton   ? Focus::Button
                                          : Focus::Elsewhere;
    Key key = Key::Other;
    char16_t typed = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        key = Key::Return;
    } else if (event->key() == Qt::Key_Escape) {
        key = Key::Escape;
    } else if (event->text().size() == 1) {
        key = Key::Character;
        typed = event->text().front().unicode();
    }
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const Outcome outcome = onKey(key, typed, commandKey, focus);
    switch (outcome.action) {
    case Action::Refuse:
        say(session::spoken::refusedKeyHint);
        return;
    case Action::PressKeypad:
        Command2->button(outcome.keypadKey)->click();
        return;
    case Action::ClickFocused:
        focusedButton->click();
        return;
    case Action::Submit:
        Command3->click();
        return;
    case Action::Ignore:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Form1::paintEvent(QPaintEvent*)
{
    if (picture.isNull())
        return;
    // The picture is rasterised at one image pixel per window pixel and scaled
    // as a whole without smoothing, so on a high-DPI screen it grows with the
    // controls, stays aligned with them and keeps its hard one-pixel lines.
    // Only a window shrunk below one device pixel per picture pixel smooths
    // it: dropped rows and columns would lose whole lines.
    // Qt clips the drawing to the region being repainted.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale * devicePixelRatioF() < 1.0);
    painter.drawImage(QRectF(raster.left * scale, raster.top * scale, raster.width * scale, raster.height * scale),
                      picture);
}

// A window manager adds its frame once the window is mapped, and with it the
// window may no longer fit; the frame shows as a move of the client area.
void Form1::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    fitToScreen();
}

void Form1::closeEvent(QCloseEvent* event)
{
    drill.quit();
    showEnded();
    QWidget::closeEvent(event);
}

void Form1::Command1_Click()
{
    drill.quit();
    showEnded();
    EndProgram(*this);
}

void Form1::Command2_Click(qint16 Index)
{
    drill.pressKey(Index);
    showBoxes();
    say(session::spoken::entryAnnouncement(drill.entry()));
}

void Form1::Command3_Click()
{
    drill.submit();
    showBoxes();
    const qint16 question = drill.questionNumber();
    showMark(question);
    say(session::spoken::resultAnnouncement(drill));
}

void Form1::Command5_Click()
{
    switch (drill.next()) {
    case session::Drill::Step::Stayed:
        say(session::spoken::answerFirstHint);
        return;
    case session::Drill::Step::NextQuestion:
        showBoxes();
        showProblem();
        say(session::spoken::questionAnnouncement(drill.questionNumber(), drill.problem()));
        return;
    case session::Drill::Step::Ended:
        showBoxes();
        showEnded();
        EndProgram(*this);
        return;
    }
}

void Form1::NewProblem()
{
    drill.newProblem();
    showProblem();
}

void Form1::showProblem()
{
    const std::vector<runtime::LineOp>& operations = drill.picture().operations();
    // Only what the new picture changes is repainted: the legend cube and the
    // tank's back wall, which every picture starts with, stay as they are, and
    // so do the controls around the tank. The extra pixel all round covers the
    // screen pixels that a fractional scale shares between two window pixels.
    const runtime::PixelBox changed = runtime::changedBetween(shownOperations, operations).grown(1);
    shownOperations.assign(operations.begin(), operations.end());
    rasterisePicture();
    update(scaledRect(QRect(changed.left, changed.top, changed.width(), changed.height()), scale));

    switch (drill.problem().questionKind) {
    case drill::BuoyantForce:
        AskBuoyantForce();
        break;
    case drill::Pressure:
        AskPressure();
        break;
    case drill::WaterForce:
        AskWaterForce();
        break;
    case drill::SubmergedVolume:
        AskSubmergedVolume();
        break;
    }
}

void Form1::rasterisePicture()
{
    runtime::rasteriseLines(shownOperations, clientSize.width(), clientSize.height(), raster, *shownPalette);
    picture = imageOf(raster);
}

void Form1::AskBuoyantForce()
{
    showPrompt(drill.prompt(drill::BuoyantForce));
}

void Form1::AskPressure()
{
    showPrompt(drill.prompt(drill::Pressure));
}

void Form1::AskWaterForce()
{
    showPrompt(drill.prompt(drill::WaterForce));
}

void Form1::AskSubmergedVolume()
{
    showPrompt(drill.prompt(drill::SubmergedVolume));
}

void Form1::showPrompt(const session::Prompt& prompt)
{
    Label3->setText(toQString(prompt.statusLine));
    Label4->setText(toQString(prompt.question));
    Label5->setText(toQString(prompt.caption));
    Label6->setText(toQString(prompt.unit));
    fitCaptions();
    nameQuestion();
}

// The boxes show the drill's entry and submitted answer; setting a box to the
// text it already holds leaves its cursor and selection alone.
void Form1::showBoxes()
{
    if (!Text7->holds(drill.entry()))
        Text7->setWholeText(drill.entry());
    if (!Text3->holds(drill.submitted()))
        Text3->setWholeText(drill.submitted());
}

// The drill ignores every call once it has ended, but the boxes would still
// take typing, pasting and input methods and so show text the drill no longer
// reads. Clicks and keys still queued behind the end (the program leaves its
// event loop only after the current handler) reach a disabled window instead.
void Form1::showEnded()
{
    setEnabled(false);
}

void Form1::say(std::u16string_view message)
{
    announcer->announce(toQString(message));
}

void Form1::showMark(qint16 question)
{
    Text2[question]->setText(toQString(session::textsOf(drill.mark(question)).shown));
    nameMark(question);
}

}  // namespace ui
