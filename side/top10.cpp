#include "side/top10.h"

#include "core/app_settings.h"
#include "core/hedelma.h"
#include "platform/accessibility.h"
#include "platform/timer.h"
#include "platform/units.h"
#include "platform/widgets.h"
#include "platform/window_kit.h"
#include "presentation/accessibility.h"
#include "rules/scramble.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <algorithm>
#include <limits>

// --- the window ------------------------------------------------------------------------------

namespace {

constexpr int WidthTwips = 3975;
constexpr int HeightTwips = 3495;
const QString UntouchedName = QStringLiteral("Your Name");

// The rows of a fresh list, scrambled as the store keeps them, so that a missing key takes
// the same way into the window as a stored one.
const QString& placeholderNameStored()
{
    static const QString s = scrambledForStore(top10::PlaceholderName);
    return s;
}

const QString& placeholderScoreStored()
{
    static const QString s = scrambledForStore(top10::storedScore(top10::PlaceholderScore));
    return s;
}

// The window's background is the title-bar text colour. It is the palette of the class rather
// than of each window: the style keeps the buttons' drawn images keyed by their palette, and
// a palette set on each new window is a new key every time, which would leave another set of
// those images in the pixmap cache at every opening. Made again only when the application's
// palette changes.
void useListPalette()
{
    static qint64 madeFrom = -1;
    const QPalette app = QApplication::palette();
    if (app.cacheKey() == madeFrom)
        return;
    QPalette pal = app;
    pal.setColor(QPalette::Window, systemColor(9));
    // Taken as the window's natural palette, which the window and its controls then share.
    pal.setResolveMask(0);
    QApplication::setPalette(pal, "Top10");
    madeFrom = app.cacheKey();
}

// Names come from players and from the settings file, so they are drawn exactly as they are:
// no markup, and no "&" taken for an access key. A name too long for its column ends in "…";
// a number too wide for its column is drawn smaller instead.
Label* plainLabel(QWidget* parent, Qt::Alignment alignment, Label::Fit fit)
{
    auto* label = new Label(parent);
    label->setAlignment(alignment);
    label->setTransparent(true);
    label->setMnemonic(false);
    label->setFit(fit);
    return label;
}

} // namespace

Top10::Top10(Hedelma& main) : QDialog(&main, window_kit::SideWindow), m_main(main)
{
    setWindowTitle(QStringLiteral("TOP 10 of Orvanta Luckwell"));
    window_kit::setFixedTwips(*this, WidthTwips, HeightTwips);
    useListPalette();
    // Takes up the class's palette at once, not only when the window is first polished.
    setPalette(QPalette());
    setAutoFillBackground(true);
    buildControls();
    setUpAccessibility();
    Form_Load();
}

void Top10::setUpAccessibility()
{
    // One list that takes the focus, over the labels that draw its rows; its rows say their
    // place, name and score.
    auto* list = new accessibility::SpokenList(this, [this] { return a11y::counterName(Typer->caption()); });
    const QRect rows = Lista[0]->geometry().united(Tulos[top10::RowCount - 1]->geometry());
    list->setGeometry(rows.adjusted(-2, -1, 2, 1));
    list->lower();
    for (int n = 0; n < top10::RowCount; ++n) {
        const auto i = static_cast<size_t>(n);
        list->addRow(
            [this, n, i] {
                return a11y::top10Row(n + 1, Lista[i]->caption(), top10::scoreValue(Tulos[i]->caption()));
            },
            [this, i] {
                const QRect r = Lista[i]->geometry().united(Tulos[i]->geometry()).adjusted(-2, 0, 2, 0);
                return QRect(mapToGlobal(r.topLeft()), r.size());
            });
    }
    m_spokenList = list;
    Nimi->setAccessibleName(QStringLiteral("Your name"));
    // Reading order: the list, the name, Add, Close. The focus starts on the name for a player
    // who made the list, on Close for one who did not.
    setTabOrder(list, Nimi);
    setTabOrder(Nimi, Lisää);
    setTabOrder(Lisää, Poistu);
    // The verdict is said once, as a notification, when the window shows (readers keep their
    // notifications to hear again); as a label of the window, or its description, a reader
    // would read it out a second time with the window.
    accessibility::setReadingOrder(this, {list, Nimi, Lisää, Poistu});
}

void Top10::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_verdictSpoken)
        return;
    m_verdictSpoken = true;
    // Said once the window is active, after the reader has said the window and its focus; by
    // the main window, so the list's title is not said again before it.
    // The list sees the money at -1 when it opens at the end of the money.
    const QString verdict = Totuus->caption();
    accessibility::announceWhenActive(
        this, m_main.Rahat->value() < 0 ? a11y::gameOver() + u' ' + verdict : verdict, &m_main);
}

Top10::~Top10() = default;

void Top10::buildControls()
{
    const QColor text = systemColor(2);
    const QFont plain = units::font(QStringLiteral("MS Sans Serif"), 8.25);

    Typer = new Label(this, QStringLiteral("All time best scores:"));
    Typer->setTwips(120, 120, 3735, 255);
    Typer->setTransparent(true);
    Typer->setForeColor(text);

    const QFont nameFont = units::font(QStringLiteral("Arial"), 8.25, true, true);
    const QFont scoreFont = units::font(QStringLiteral("Arial"), 8.25, true);
    for (int n = 0; n < top10::RowCount; ++n) {
        const int top = 360 + 240 * n;
        auto* name = plainLabel(this, Qt::AlignLeft | Qt::AlignVCenter, Label::Fit::Elide);
        name->setTwips(120, top, 2055, 255);
        name->setCaptionFont(nameFont);
        name->setForeColor(text);
        Lista[static_cast<size_t>(n)] = name;
        auto* score = plainLabel(this, Qt::AlignCenter, Label::Fit::Shrink);
        score->setTwips(2280, top, 495, 255);
        score->setCaptionFont(scoreFont);
        score->setForeColor(text);
        Tulos[static_cast<size_t>(n)] = score;
    }

    Poistu = new QPushButton(QStringLiteral("&Close"), this);
    Poistu->setGeometry(units::rect(2880, 2400, 975, 375));
    Poistu->setFont(plain);
    connect(Poistu, &QPushButton::clicked, this, [this] { Poistu_Click(); });

    Totuus = plainLabel(this, Qt::AlignLeft | Qt::AlignVCenter, Label::Fit::Shrink);
    Totuus->setTwips(120, 2880, 3735, 255);
    Totuus->setForeColor(text);

    Nimi = new QLineEdit(UntouchedName, this);
    // A line edit cuts its text at 32767 characters unless told otherwise; a name enters the
    // list as it was typed or pasted, however long.
    Nimi->setMaxLength(std::numeric_limits<int>::max());
    Nimi->setGeometry(units::rect(120, 3120, 2655, 285));
    Nimi->setFont(plain);

    Lisää = new QPushButton(QStringLiteral("Add"), this);
    Lisää->setGeometry(units::rect(2880, 3120, 975, 255));
    Lisää->setFont(plain);
    Lisää->setDefault(true);
    Lisää->setEnabled(false);
    connect(Lisää, &QPushButton::clicked, this, [this] { Lisää_Click(); });

    // The arrow points down at the gamepad's target from above it; it only shows the target, so
    // clicks pass through it to the buttons.
    Nuoli = new PadArrow(this, 1);
    Nuoli->setTwips(3120, 2640, 480, 480);
    Nuoli->setPicture(m_main.Arw[0]);
    Nuoli->hide();
    m_pad.emplace(
        m_main, *Nuoli, std::array<QWidget*, 2>{Poistu, Lisää},
        [this](int target) {
            // A disabled Add only sounds.
            if (target == 0)
                Poistu_Click();
            else if (Lisää->isEnabled())
                Lisää_Click();
            m_main.WKeyDown();
        },
        [this] { return m_asking; });
    // The gamepad's poll, from the opening to the closing, whatever the gamepad setting.
    Joy = new Timer(this, 100, true, m_main.platform().ticks);
    connect(Joy, &Timer::timeout, this, [this] { Joy_Timer(); });
}

top10::List Top10::rows() const
{
    top10::List list;
    for (int n = 0; n < top10::RowCount; ++n) {
        const auto i = static_cast<size_t>(n);
        list[i] = {Lista[i]->caption(), top10::scoreValue(Tulos[i]->caption())};
    }
    return list;
}

void Top10::setRows(const top10::List& list)
{
    for (int n = 0; n < top10::RowCount; ++n) {
        const auto i = static_cast<size_t>(n);
        Lista[i]->setCaption(list[i].name);
        Tulos[i]->setCaption(QString::number(list[i].score));
    }
    if (m_spokenList)
        for (QObject* row : m_spokenList->children())
            accessibility::nameChanged(row);
}

int Top10::ask(const QString& text, int style)
{
    // Flags the handlers while the box is open, so that a second press (a held gamepad
    // button) cannot stack a second box on the first.
    const QScopedValueRollback<bool> guard(m_asking, true);
    return m_main.platform().messages.msgBox(this, text, style, GameTitle);
}

void Top10::Form_Load()
{
    // By the outer size, as far as the window system has told it; before the first showing
    // that is the client area.
    centreOnScreen(*this, m_main.platform().screen);

    SettingsStore& store = m_main.platform().store;
    top10::List list;
    for (int n = 0; n < top10::RowCount; ++n) {
        const QString name =
            store.getSetting(StoreApp, StoreSection, top10::nameKey(n), placeholderNameStored());
        const QString score =
            store.getSetting(StoreApp, StoreSection, top10::resultKey(n), placeholderScoreStored());
        list[static_cast<size_t>(n)] = {unscrambledFromStore(name),
                                        top10::scoreValue(unscrambledFromStore(score))};
    }
    setRows(list);

    // Held before the pad's first read, which can press Close and so let it go again.
    m_main.dispatcher().hold();

    // The player is on the gamepad: show where it points, and let it be read once before
    // the verdict, while Add is still disabled.
    if (!m_main.Nuoli->isHidden()) {
        m_pad->showAtOpening();
        m_pad->poll();
    }

    const QString score = m_main.Yhteen->caption();
    const bool good = top10::goodEnough(list, m_main.Yhteen->value());
    Totuus->setCaption(good ? QStringLiteral("Your score (%1) is good enough!").arg(score)
                            : QStringLiteral("Your score (%1) isn't good enough.").arg(score));
    Lisää->setEnabled(good);
    // A player who made the list types the name at once; one who did not can leave with Enter.
    if (good) {
        Nimi->setFocus();
        Nimi->selectAll();
    } else {
        Poistu->setFocus();
    }
}

void Top10::Lisää_Click()
{
    // The handler also runs from the gamepad, which presses whatever button it points at.
    if (m_asking || !Lisää->isEnabled())
        return;
    const QString name = Nimi->text();
    if (name.isEmpty() || name == UntouchedName) {
        ask(QStringLiteral("Remember to give your name, please."), msgbox::OkOnly);
        Nimi->setFocus();
        Nimi->selectAll();
        return;
    }
    if (m_main.Rahat->value() > 0) {
        const QString question = QStringLiteral("You have ") + m_main.Rahat->caption() +
                                 QStringLiteral("$ of money. Do you want to continue and start a new game?");
        if (ask(question, msgbox::YesNoQuestion) != msgbox::Yes)
            return;
    }
    top10::List list = rows();
    const std::optional<int> place = top10::enter(list, name, m_main.Yhteen->value());
    if (!place)
        return;
    setRows(list);
    accessibility::announce(this, a11y::top10Entered(*place));
    Lisää->setEnabled(false);

    m_main.startNewGame();

    Lisää->setDefault(false);
    Poistu->setDefault(true);
    Poistu->setFocus();
}

void Top10::Poistu_Click()
{
    if (m_asking)
        return;
    // Every Close writes the whole list, changed or not, and makes it durable at once.
    SettingsStore& store = m_main.platform().store;
    const top10::List list = rows();
    for (int n = 0; n < top10::RowCount; ++n) {
        const top10::Entry& e = list[static_cast<size_t>(n)];
        store.saveSetting(StoreApp, StoreSection, top10::nameKey(n), scrambledForStore(e.name));
        store.saveSetting(StoreApp, StoreSection, top10::resultKey(n),
                          scrambledForStore(top10::storedScore(e.score)));
    }
    // The list lives in the settings file: when it could not be written, the player hears so.
    if (!store.flush())
        ask(SettingsNotSavedMessage(store), msgbox::OkOnly);

    if (Lisää->isEnabled() &&
        ask(QStringLiteral("Are you sure you don't want to add your name to the TOP 10?"),
            msgbox::YesNoQuestion) != msgbox::Yes)
        return;

    m_main.dispatcher().release();
    m_closing = true;
    accept();
}

void Top10::reject()
{
    Poistu_Click();
}

void Top10::done(int result)
{
    Joy->stop();
    QDialog::done(result);
}

void Top10::Joy_Timer()
{
    m_pad->poll();
}

void Top10::closeEvent(QCloseEvent* event)
{
    // The window manager's close (Alt+F4 and the like) would skip the store and the question.
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

void Hedelma::showTop10()
{
    auto* list = new Top10(*this);
    // The pad's first read, at the opening, may already have pressed Close.
    if (list->closed()) {
        delete list;
        return;
    }
    window_kit::runModal(list);
}
