#include "ui/form1.h"

#include "drill/keypad.h"
#include "drill/prompts.h"
#include "drill/spoken.h"
#include "ui/announcer.h"
#include "ui/end_program.h"
#include "ui/qt_text.h"
#include "ui/raster_image.h"
#include "ui/tail_line_edit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
    return handled;
}

// The keyboard works the keypad wherever the focus is but in the two text
// boxes, where typing stays ordinary editing: a digit or point as its key,
// Escape as クリア. Enter presses the focused button; in the entry box it
// presses 入力 (wired in createControls). Keys reach the window only when the
// focused control has no use for them.
void Form1::keyPressEvent(QKeyEvent* event)
{
    QWidget* focused = focusWidget();
    const bool commandKey = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (qobject_cast<QLineEdit*>(focused) || commandKey) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QAbstractButton*>(focused)) {
            button->click();
            return;
        }
    } else if (event->key() == Qt::Key_Escape) {
        Command2->button(drill::keypad::clearKey)->click();
        return;
    } else if (event->text().size() == 1) {
        if (const auto index = drill::keypad::keyForCharacter(event->text().front().unicode())) {
            Command2->button(*index)->click();
            return;
        }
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
    // Qt clips the drawing to the region being repainted.
    QPainter painter(this);
    painter.drawImage(QRect(raster.left, raster.top, raster.width, raster.height), picture);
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
}

void Form1::Command3_Click()
{
    drill.submit();
    showBoxes();
    const qint16 question = drill.questionNumber();
    showMark(question);
    announcer->announce(toQString(drill::spoken::markName(question, drill.mark(question))));
}

void Form1::Command5_Click()
{
    switch (drill.next()) {
    case drill::Drill::Step::Stayed:
        return;
    case drill::Drill::Step::NextQuestion:
        showBoxes();
        showProblem();
        announcer->announce(toQString(drill::spoken::questionAnnouncement(drill.questionNumber(), drill.problem())));
        return;
    case drill::Drill::Step::Ended:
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
    runtime::rasteriseLines(operations, clientSize.width(), clientSize.height(), raster);
    picture = imageOf(raster);
    update(changed.left, changed.top, changed.width(), changed.height());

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

void Form1::AskBuoyantForce()
{
    showPrompt(drill::questionTexts(drill::BuoyantForce));
}

void Form1::AskPressure()
{
    showPrompt(drill::questionTexts(drill::Pressure));
}

void Form1::AskWaterForce()
{
    showPrompt(drill::questionTexts(drill::WaterForce));
}

void Form1::AskSubmergedVolume()
{
    showPrompt(drill::questionTexts(drill::SubmergedVolume));
}

void Form1::showPrompt(const drill::QuestionTexts& texts)
{
    Label3->setText(toQString(drill::statusLine(drill.problem().sunkDepth())));
    Label4->setText(toQString(texts.question));
    Label5->setText(toQString(texts.caption));
    Label6->setText(toQString(texts.unit));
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

void Form1::showMark(qint16 question)
{
    Text2[question]->setText(toQString(drill::markText(drill.mark(question))));
    nameMark(question);
}

}  // namespace ui
