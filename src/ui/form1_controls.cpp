// The window's controls, placed in pixels of the client area as the window
// description sets them up, and the score row that the load step moves.

#include "ui/form1.h"

#include "drill/keypad.h"
#include "runtime/numbers.h"
#include "ui/accessible_roles.h"
#include "ui/announcer.h"
#include "ui/fonts.h"
#include "ui/qt_text.h"
#include "ui/tail_line_edit.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>
#include <limits>

namespace ui {

using namespace Qt::StringLiterals;

namespace {

constexpr qreal promptPoints = 14.25;

// The classic face colour of dialog windows, fixed whatever the desktop's
// theme: the tank's white, the water's light cyan and the shadow's black all
// stand out on it, which a dark theme would not allow.
QPalette lightFacePalette()
{
    QPalette palette(QColor(192, 192, 192));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}

QLabel* makeLabel(QWidget* parent, const QString& name, QRect geometry, qreal points,
                  const QString& caption = {})
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(proportionalFont(points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

template <typename Box = QLineEdit>
Box* makeTextBox(QWidget* parent, const QString& name, QRect geometry, const QFont& font, Qt::Alignment alignment)
{
    auto* box = new Box(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setFont(font);
    box->setAlignment(alignment);
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, QRect geometry, qreal points,
                        const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(proportionalFont(points));
    return button;
}

QString indexedName(const char* array, int index)
{
    return QString::fromLatin1(array) + u'_' + QString::number(index);
}

// The keypad's cells, top row first: index, caption, left, top.
struct KeyCell
{
    qint16 index;
    QString caption;
    int left;
    int top;
};

std::array<KeyCell, 12> keypadCells()
{
    const auto digit = [](int d) { return QString(QChar(u'\uFF10' + d)); };
    return {{
        {7, digit(7), 552, 320}, {8, digit(8), 600, 320}, {9, digit(9), 648, 320},
        {4, digit(4), 552, 352}, {5, digit(5), 600, 352}, {6, digit(6), 648, 352},
        {1, digit(1), 552, 384}, {2, digit(2), 600, 384}, {3, digit(3), 648, 384},
        {0, digit(0), 552, 416}, {drill::keypad::pointKey, u"・"_s, 600, 416},
        {drill::keypad::clearKey, u"クリア"_s, 648, 416},
    }};
}

}  // namespace

void Form1::createControls()
{
    setWindowTitle(u"Form1"_s);
    setFixedSize(clientSize);
    setPalette(lightFacePalette());
    setAutoFillBackground(true);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    // Before any child exists, so that none is known to a screen reader by a wrong role.
    installAccessibleRoles();
    // First of the children, so that every control lies above it.
    pictureArea = new StandIn(this, QAccessible::Graphic);
    pictureArea->setObjectName(u"picture"_s);
    announcer = new Announcer(this);
    announcer->hide();

    Label1 = makeLabel(this, u"Label1"_s, {8, 0, 185, 41}, 24, u"浮力の練習"_s);
    QPalette titleColours = Label1->palette();
    titleColours.setColor(QPalette::Window, QColor(0, 0, 192));
    titleColours.setColor(QPalette::WindowText, QColor(255, 255, 0));
    Label1->setPalette(titleColours);
    Label1->setAutoFillBackground(true);
    Label1->setFrameShape(QFrame::Box);
    Label1->setLineWidth(1);

    // The density is per cubic centimetre; the sentence's subject is the legend cube left of it.
    Label2 = makeLabel(this, u"Label2"_s, {96, 72, 273, 41}, promptPoints,
                       u"を一辺が１cmの立方体とし、水の密度を1g/立方cmとします"_s);
    Label2->setWordWrap(true);
    // A cut sentence would hide the density; a third line may use the free 18 px below.
    Label2->resize(273, std::clamp(Label2->heightForWidth(273), 41, 59));

    Label3 = makeLabel(this, u"Label3"_s, {440, 112, 257, 25}, promptPoints);
    Label4 = makeLabel(this, u"Label4"_s, {440, 152, 273, 25}, promptPoints);
    Label5 = makeLabel(this, u"Label5"_s, {472, 192, 65, 25}, promptPoints);
    Label6 = makeLabel(this, u"Label6"_s, {640, 192, 105, 25}, promptPoints);

    Text3 = makeTextBox<TailLineEdit>(this, u"Text3"_s, {544, 192, 89, 31}, proportionalFont(promptPoints),
                        Qt::AlignRight);
    Text7 = makeTextBox<TailLineEdit>(this, u"Text7"_s, {552, 288, 145, 33}, proportionalFont(promptPoints),
                        Qt::AlignRight);

    Command2 = new QButtonGroup(this);
    Command2->setObjectName(u"Command2"_s);
    for (const KeyCell& cell : keypadCells()) {
        const qreal points = cell.index == drill::keypad::clearKey ? 9.75 : promptPoints;
        auto* key = makeButton(this, indexedName("Command2", cell.index), {cell.left, cell.top, 49, 33},
                               points, cell.caption);
        Command2->addButton(key, cell.index);
    }
    connect(Command2, &QButtonGroup::idClicked, this,
            [this](int index) { Command2_Click(static_cast<qint16>(index)); });

    Command3 = makeButton(this, u"Command3"_s, {552, 448, 145, 33}, promptPoints, u"入　　力"_s);
    Command5 = makeButton(this, u"Command5"_s, {704, 448, 57, 33}, promptPoints, u"次"_s);
    Command1 = makeButton(this, u"Command1"_s, {704, 8, 73, 33}, 12, u"終　了"_s);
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
    connect(Text7, &QLineEdit::returnPressed, Command3, &QPushButton::click);

    // The score row where the description puts it; the load step moves it.
    for (qint16 i = Text1.first; i <= Text1.last; ++i) {
        const int left = 64 + 40 * (i - 1);
        Text1[i] = makeTextBox(this, indexedName("Text1", i), {left, 496, 41, 33},
                               proportionalFont(15.75), Qt::AlignCenter);
        Text2[i] = makeTextBox(this, indexedName("Text2", i), {left, 528, 41, 33},
                               fixedPitchFont(15.75), Qt::AlignCenter);
        Text1[i]->setEnabled(false);
        Text2[i]->setEnabled(false);
    }

    // The focus cycles through the keypad, the submit button, the entry, the
    // next and quit buttons and the answer box, starting on the keypad's 0.
    QList<QWidget*> focusChain;
    for (qint16 index = 0; index <= 11; ++index)
        focusChain.append(Command2->button(index));
    focusChain << Command3 << Text7 << Command5 << Command1 << Text3;
    for (qsizetype i = 1; i < focusChain.size(); ++i)
        setTabOrder(focusChain[i - 1], focusChain[i]);
    Command2->button(0)->setFocus();
    nameControls();
}

void Form1::placeScoreRow()
{
    for (qint16 i = Text1.first; i <= Text1.last; ++i) {
        Text1[i]->move(50 + 32 * i, 450);
        Text1[i]->setText(toQString(runtime::PlainText(i)));
    }
    for (qint16 i = Text2.first; i <= Text2.last; ++i)
        Text2[i]->move(50 + 32 * i, 477);
}

}  // namespace ui
