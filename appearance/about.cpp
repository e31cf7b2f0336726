/*
 * Builds the modal About window and answers the pointer and the keyboard on its history list.
 * buildControls() fills InfoText, whose slots FirstEntry to LastEntry are the history entries; the
 * handlers use those slots unchecked, so it must run before any of them. Signals from the labels
 * and key and focus events caught by eventFilter() meet in the same two handlers,
 * InfoText_MouseMove() for the bold entry and InfoText_Click() for the note. A click finds its
 * text through the entry's caption and releaseNote(), and shows it through the main window's
 * message service.
 */
#include "appearance/about.h"

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/accessibility.h"
#include "platform/desktop.h"
#include "platform/units.h"
#include "platform/widgets.h"
#include "platform/window_kit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

// Both sizes leave a margin of 120 twips after the last control: the right column ends at 4800 +
// 4455 = 9255, and the Close button at 2400 + 375 = 2775.
constexpr int WidthTwips = 9375;
constexpr int HeightTwips = 2895;

// The notes are written with plain "\n"; releaseNote() turns each into this pair.
const QString CrLf = QStringLiteral("\r\n");

// A caption must start with '#' and the entry's own place in the table, counted from 1. A click
// reads that digit back, so a caption out of step would open another edition's note.
struct Edition {
    const char* caption;
    const char* note; // paragraphs separated by an empty line
};

// Oldest first. The first two characters of a caption pick its note.
constexpr std::array<Edition, 7> Editions{{
    {"#1 | Orvanta Onni 0.9 (Jun 1998) FIN",
     "The first edition, shared with friends on a floppy disk: three reels, one bet and the eight "
     "fruits drawn by hand in a paint program."},
    {"#2 | Orvanta Onni 1.0 (Dec 1998) FIN",
     "Bets from 1 to 5, the Take button and a winnings counter of its own. The reels now read their "
     "fruits from the file Rullat.txt, so anyone can make the machine meaner or kinder."},
    {"#3 | Orvanta Luckwell 1.02 (Apr 1999) ENG",
     "The game got its English name and texts, and the double-up card: guess whether the next card "
     "is bigger or smaller than 7 and double your last win, or lose it.\n\n"
     "The window lost its frame and got a title bar of its own, which can be dragged anywhere on "
     "the screen. A right click on the title opens the menu."},
    {"#4 | Orvanta Luckwell 1.04 (Nov 1999) ENG",
     "Reel locks: after a plain losing roll up to two reels can be held for the next one. Sounds for "
     "the reels and the buttons."},
    {"#5 | Orvanta Luckwell 1.05 (Jun 2000) ENG",
     "The Top 10 list of the best players, kept safe between games, and the keyboard shortcuts listed "
     "in their own window."},
    {"#6 | Orvanta Luckwell 1.08 (Mar 2002) ENG",
     "Skins: the cabinet, the buttons and the fruits can be changed, and new skins made from your "
     "own pictures. The header can show the skin's title or help for the control under the pointer."},
    {"#7 | Orvanta Luckwell 1.10 (Jan 2004) ENG",
     "Gamepad support: any button wakes an arrow that moves over the commands. The winning "
     "combinations window now draws the current skin's fruits."},
}};

} // namespace

AboutBox::AboutBox(Hedelma& main) : QDialog(&main, window_kit::SideWindow), m_main(main)
{
    setWindowTitle(QStringLiteral("About"));
    window_kit::setFixedTwips(*this, WidthTwips, HeightTwips);
    setFont(units::font(QStringLiteral("Arial"), 8.25));
    // The bare window takes the pointer's moves: crossing it clears the bold entry.
    setMouseTracking(true);
    // The controls must exist before Form_Load(), which gives the focus to Ok.
    buildControls();
    Form_Load();
}

AboutBox::~AboutBox() = default;

QString AboutBox::releaseNote(int n)
{
    // Editions are numbered from 1 and the table from 0, so 3 reads Editions[2]. The test comes
    // before the subtraction and the cast, where 0 would become a huge index.
    if (n < 1 || n > int(Editions.size()))
        return QString();
    return QString::fromUtf8(Editions[static_cast<size_t>(n - 1)].note).replace(QLatin1Char('\n'), CrLf);
}

void AboutBox::buildControls()
{
    const QFont plain = units::font(QStringLiteral("Arial"), 8.25);
    // Makes one label, files it in slot i and ties its moves and clicks to the handlers with that
    // index. The labels outside the history are connected too; the handlers themselves ignore
    // them. The dialog is the parent and owns the label, and the pointer returned serves only for
    // further styling.
    auto label = [&](int i, const QString& text, int left, int top, int width, int height,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = new Label(this, text);
        l->setTwips(left, top, width, height);
        l->setTransparent(true);
        l->setMnemonic(false);
        l->setAlignment(align);
        l->setCaptionFont(plain);
        l->setForeColor(palette().color(QPalette::WindowText));
        InfoText[static_cast<size_t>(i)] = l;
        connect(l, &Control::mouseMove, this,
                [this, i](int b, int s, float x, float y) { InfoText_MouseMove(i, b, s, x, y); });
        connect(l, &Control::clicked, this, [this, i] { InfoText_Click(i); });
        return l;
    };

    label(0, QStringLiteral("Orvanta Luckwell - version 1.10"), 120, 0, 4455, 255)
        ->setCaptionFont(units::font(QStringLiteral("Arial"), 9.75, true));
    label(1, QStringLiteral("1998-2004 by Ilmari Saarvo, Orvanta Soft"), 0, 360, 4695, 255, Qt::AlignCenter)
        ->setCaptionFont(units::font(QStringLiteral("Arial"), 8.25, true));
    label(2, QStringLiteral("Homepage: http://www.orvanta.example/"), 120, 720, 4455, 255,
          Qt::AlignRight | Qt::AlignVCenter);
    label(3, QStringLiteral("E-mail: luckwell@games.example.org"), 120, 960, 4455, 255,
          Qt::AlignRight | Qt::AlignVCenter);
    Label* remark = label(4,
                          QStringLiteral("\"A fruit machine should start in a second, play fair and never "
                                         "ask for a real coin.\""),
                          120, 1320, 4455, 495, Qt::AlignLeft | Qt::AlignTop);
    remark->setCaptionFont(units::font(QStringLiteral("Arial"), 8.25, false, true));
    remark->setWordWrap(true);

    Other = new QPlainTextEdit(this);
    Other->setGeometry(units::rect(120, 1920, 4455, 855));
    Other->setReadOnly(true);
    Other->setFont(plain);
    Other->setPlainText(QStringLiteral("Other games by Orvanta Soft:\n"
                                       "Kivikasa - http://www.orvanta.example/kivikasa/\n"
                                       "Revontuli Racer - http://racer.orvanta.example/\n"
                                       "Saaristo Solitaire - http://cards.orvanta.example/\n"
                                       "Pikkumato - http://www.orvanta.example/mato/"));
    Other->document()->setDocumentMargin(2);
    // A reader names the list by its first line.
    accessibility::nameByCaption(Other, Other->toPlainText().section(u'\n', 0, 0));
    // Changes a copy of the palette, which has no effect until it is set back on the list.
    QPalette face = Other->palette();
    face.setColor(QPalette::Base, systemColor(15));
    face.setColor(QPalette::Text, palette().color(QPalette::ButtonText));
    Other->setPalette(face);
    // A move over the list belongs to the list: it must not reach the window and clear the
    // bold entry.
    Other->setAttribute(Qt::WA_NoMousePropagation);

    label(5, QStringLiteral("History:"), 4800, 0, 4455, 255)
        ->setCaptionFont(units::font(QStringLiteral("Arial"), 8.25, true));
    // The slot numbers run from 6 to 12 and the table from 0 to 6, so both the caption and the row
    // subtract FirstEntry. Rows are 240 twips apart: entry 6 sits at 360 and entry 12 at 1800,
    // ending at 2010, clear of the line at 2160. An eighth edition would need LastEntry, the
    // InfoText array, the slots after it and the digit test in InfoText_Click() changed together.
    for (int i = FirstEntry; i <= LastEntry; ++i) {
        Label* entry = label(i, QString::fromUtf8(Editions[static_cast<size_t>(i - FirstEntry)].caption),
                             4800, 360 + 240 * (i - FirstEntry), 4455, 210);
        entry->setAutoSize(true);
        entry->setCursor(desktop::handCursor());
        // Takes the focus by Tab as well as by a click, which the keyboard handling in
        // eventFilter() depends on.
        entry->setFocusPolicy(Qt::StrongFocus);
        entry->setAccessibleKind(Control::AccessibleKind::Button);
        entry->installEventFilter(this);
    }
    label(13, QStringLiteral("(note: months are nearest to the publishing)"), 4800, 2160, 4455, 255,
          Qt::AlignRight | Qt::AlignVCenter);
    label(14, QStringLiteral("FIN = Finnish | ENG = English"), 4800, 2520, 2895, 255);

    Ok = new QPushButton(QStringLiteral("&Close"), this);
    Ok->setGeometry(units::rect(7800, 2400, 1455, 375));
    Ok->setFont(units::font(QStringLiteral("MS Sans Serif"), 8.25));
    Ok->setDefault(true);
    Ok->setAttribute(Qt::WA_NoMousePropagation);
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });

    // Reading order, a column at a time: the list of other games, the history, Close.
    QWidget* previous = Other;
    // setTabOrder() places its second widget right after its first, so each entry has to become
    // the starting point for the next or the chain would break.
    for (int i = FirstEntry; i <= LastEntry; ++i) {
        setTabOrder(previous, InfoText[static_cast<size_t>(i)]);
        previous = InfoText[static_cast<size_t>(i)];
    }
    setTabOrder(previous, Ok);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Stays -1 when the watched object is no history entry; the event then takes the dialog's
    // usual course.
    int index = -1;
    for (int j = FirstEntry; j <= LastEntry; ++j)
        if (watched == InfoText[static_cast<size_t>(j)])
            index = j;
    if (index < 0)
        return QDialog::eventFilter(watched, event);
    // Reuses the pointer's handler, which looks only at the index, hence the zeros. There is no
    // return here: the label must still receive its focus event.
    if (event->type() == QEvent::FocusIn)
        InfoText_MouseMove(index, 0, 0, 0, 0);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Left to the label, so that Qt moves the focus along the tab order. Taking these keys
            // would trap the player on the entry.
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // The key counts as handled afterwards. Passed on, Enter could reach the dialog and
            // press Close, its default button.
            InfoText_Click(index);
            return true;
        default:
            // Escape and the rest are the window's, as on any other control.
            keyPressEvent(key);
            return true;
        }
    }
    return false;
}

void AboutBox::Form_Load()
{
    // Centring relies on the size that the constructor has already fixed.
    centreOnScreen(*this, m_main.platform().screen);
    Ok->setFocus();
}

void AboutBox::mouseMoveEvent(QMouseEvent* event)
{
    // The position arrives in pixels and is handed on in twips, the unit used for the layout.
    const QPointF p = event->position();
    Form_MouseMove(Control::buttonSet(event->buttons()), Control::shiftState(event->modifiers()),
                   units::twipsF(p.x()), units::twipsF(p.y()));
}

void AboutBox::Form_MouseMove(int, int, float, float)
{
    // Clears every entry, since no record is kept of which one is bold.
    for (int j = FirstEntry; j <= LastEntry; ++j)
        setCaptionBold(InfoText[static_cast<size_t>(j)], false);
}

void AboutBox::InfoText_MouseMove(int Index, int, int, float, float)
{
    if (Index < FirstEntry || Index > LastEntry)
        return; // a label that is no history entry
    // Bolding changes an entry's width; it sizes itself to its text again.
    for (int j = FirstEntry; j <= LastEntry; ++j)
        setCaptionBold(InfoText[static_cast<size_t>(j)], j == Index);
}

void AboutBox::InfoText_Click(int Index)
{
    if (Index < 0 || Index >= int(InfoText.size()))
        return;
    // The caption decides, not the index: slot 8 reads "#3 | ...", so "#3" gives note 3. Other
    // labels do not start with '#' and a digit from 1 to 7, so a click on them does nothing. The
    // length is tested first because the two character tests need both characters to be there.
    const QString head = InfoText[static_cast<size_t>(Index)]->caption().left(2);
    if (head.size() != 2 || head[0] != QLatin1Char('#') || head[1] < QLatin1Char('1') ||
        head[1] > QLatin1Char('7'))
        return;
    m_main.platform().messages.msgBox(this, releaseNote(head[1].digitValue()), msgbox::OkOnly, GameTitle);
}

void AboutBox::Ok_Click()
{
    accept();
}

void Hedelma::showAbout()
{
    // The constructor makes this window the box's parent, so the box cannot outlive the Hedelma it
    // holds by reference.
    window_kit::runModal(new AboutBox(*this));
}
