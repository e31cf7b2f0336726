#include "side/tuplanta.h"

#include "core/hedelma.h"
#include "platform/accessibility.h"
#include "platform/window_kit.h"
#include "presentation/accessibility.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <algorithm>

// --- the card's parts ----------------------------------------------------------------------

namespace {

// In device-independent pixels. The corners are those of a real card at this size.
constexpr qreal CornerRadius = 6.0;
constexpr qreal RimWidth = 4.0;
constexpr qreal HatchSpacing = 6.0;

// The back and the outline slide down by this much at every tick of the reveal.
constexpr int SlideTwips = 120;

constexpr int FirstIntervalMs = 300;
constexpr int FastIntervalMs = 100;
constexpr int PauseMs = 2000;

QPainterPath cardShape(const QRectF& r)
{
    QPainterPath path;
    path.addRoundedRect(r, CornerRadius, CornerRadius);
    return path;
}

// A plain black box. Being the parent of the card's parts, it also cuts off whatever of the
// back slides below its bottom edge.
class CardBase : public QWidget {
public:
    explicit CardBase(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
    }
};

// The card's white rim, hollow, so that it can lie over the back and slide with it.
class CardOutline : public QWidget {
public:
    explicit CardOutline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, RimWidth));
        p.setBrush(Qt::NoBrush);
        const qreal half = RimWidth / 2;
        p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), CornerRadius - half,
                          CornerRadius - half);
    }
};

// The face: solid white. The value and the corner suits lie on it as controls of their own.
class CardFace : public QWidget {
public:
    explicit CardFace(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(cardShape(QRectF(rect())), Qt::white);
    }
};

// The back: the blink colour under a white diagonal lattice, with a thin black line round
// the pattern just inside the white rim. Opaque, so nothing of the face shows through.
class CardBack : public QWidget {
public:
    explicit CardBack(QWidget* parent) : QWidget(parent) {}

    QColor color() const { return m_color; }
    void setColor(const QColor& c)
    {
        if (c == m_color)
            return;
        m_color = c;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF whole(rect());
        // White under the rim, so no colour bleeds out along the outline's soft edge.
        p.fillPath(cardShape(whole), Qt::white);

        const QRectF panel = whole.adjusted(RimWidth, RimWidth, -RimWidth, -RimWidth);
        const qreal panelRadius = CornerRadius - RimWidth / 2;
        QPainterPath panelShape;
        panelShape.addRoundedRect(panel, panelRadius, panelRadius);
        p.fillPath(panelShape, m_color);

        p.save();
        p.setClipPath(panelShape);
        // On a plain screen a smoothed one-pixel diagonal turns to a grey smear; stepped
        // lines give the crisp lattice of a printed card. Denser screens get smooth lines.
        p.setRenderHint(QPainter::Antialiasing, devicePixelRatioF() != 1.0);
        p.setPen(QPen(Qt::white, 1.0));
        const qreal w = whole.width();
        const qreal h = whole.height();
        // Lines at 45 degrees both ways, laid out from the card's own corner so the pattern
        // travels with the back as it slides.
        for (qreal d = -h; d < w + h; d += HatchSpacing) {
            p.drawLine(QPointF(d, 0), QPointF(d + h, h));
            p.drawLine(QPointF(d, h), QPointF(d + h, 0));
        }
        p.restore();

        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(panelShape);
    }

private:
    QColor m_color = QColor(0, 0, 255);
};

} // namespace

// --- the window ----------------------------------------------------------------------------

Tuplanta::Tuplanta(Hedelma& main) : QDialog(&main), m_main(main)
{
    // No close box and no system menu: the only way out is through a guess and its reveal.
    // A tool window keeps the task bar to the main window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Double"));
    setModal(true);
    setFixedSize(units::rect(0, 0, WidthTwips, HeightTwips).size());
    buildControls();
    Form_Load();
}

Tuplanta::~Tuplanta() = default;

void Tuplanta::buildControls()
{
    Korttipohja = new CardBase(this);
    Korttipohja->setGeometry(units::rect(0, 0, 1455, HeightTwips));

    // Created from the bottom of the pile up: each new child lies over the ones before it.
    Kortti = new CardFace(Korttipohja);
    Kortti->setGeometry(units::rect(120, 120, 1215, 1695));

    Koko = new Label(Korttipohja, QStringLiteral("A"));
    Koko->setTwips(240, 540, 975, 885);
    Koko->setCaptionFont(units::font(QStringLiteral("Arial"), 36));
    Koko->setAlignment(Qt::AlignCenter);
    Koko->setBackColor(Qt::white);
    Koko->setForeColor(Qt::black);

    County[0] = new ImageBox(Korttipohja);
    County[0]->setTwips(210, 210, 255, 255);
    County[1] = new ImageBox(Korttipohja);
    County[1]->setTwips(990, 1470, 255, 255);
    for (ImageBox* corner : County)
        corner->setStretch(true);

    auto* back = new CardBack(Korttipohja);
    back->setGeometry(units::rect(120, 120, 1215, 1695));
    Takapuoli = back;

    Ympärys = new CardOutline(Korttipohja);
    Ympärys->setGeometry(units::rect(120, 120, 1215, 1695));

    auto makeButton = [this](const QString& caption, int top) {
        auto* b = new QPushButton(caption, this);
        b->setGeometry(units::rect(1680, top, 1095, 375));
        b->setFont(units::font(QStringLiteral("Arial"), 8.25, true));
        // The buttons take the focus, so a keyboard player sees where it is and a screen
        // reader says which one it is on; the keys themselves still go to the window's own
        // handler (see eventFilter), so Space, Enter and the arrows do nothing here.
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(false);
        b->setDefault(false);
        b->installEventFilter(this);
        return b;
    };
    BIG = makeButton(QStringLiteral("&Big > 7"), 600);
    SMALL = makeButton(QStringLiteral("&Small < 7"), 1440);
    connect(BIG, &QPushButton::clicked, this, [this] { BIG_Click(); });
    connect(SMALL, &QPushButton::clicked, this, [this] { SMALL_Click(); });
    setTabOrder(BIG, SMALL);
    BIG->setFocus();

    Nuoli = new PadArrow(this, 0);
    Nuoli->setTwips(2040, 120, 480, 480);
    Nuoli->setPicture(m_main.Arw[0]);
    Nuoli->hide();
    m_pad.emplace(m_main, *Nuoli, std::array<QWidget*, 2>{BIG, SMALL}, [this](int target) {
        // Only a guess still to be made is pressed; during the reveal the pad is silent.
        if (!BIG->isEnabled() || !SMALL->isEnabled())
            return;
        target == 0 ? BIG_Click() : SMALL_Click();
        m_main.WKeyDown();
    });

    for (std::size_t i = 0; i < Counties.size(); ++i) {
        Counties[i] = new ImageBox(this);
        Counties[i]->setTwips(1500, 120, 255, 255);
        Counties[i]->setStretch(true);
        Counties[i]->hide();
    }
    loadSuits();
    // Under the back the card is an ace of spades until a guess deals the real one.
    County[0]->setPicture(Counties[1]->picture());
    County[1]->setPicture(Counties[5]->picture());

    Veto = new Timer(this, 0, true, m_main.platform().ticks);
    connect(Veto, &Timer::timeout, this, [this] { Veto_Timer(); });
    // The gamepad's poll, from the opening to the closing, whatever the gamepad setting.
    Joy = new Timer(this, 100, true, m_main.platform().ticks);
    connect(Joy, &Timer::timeout, this, [this] { Joy_Timer(); });
    setUpAccessibility();
}

void Tuplanta::setUpAccessibility()
{
    // The value and the corner suits under the back would tell the card before it shows, so
    // the tree has the card as one picture instead, named only once it is all shown.
    auto* card = new accessibility::Node(this, QAccessible::Graphic, [this] {
        return m_spoken.shown ? a11y::cardName(m_spoken.suit, m_spoken.value)
                              : QStringLiteral("Card face down");
    });
    card->setPlace([this] { return QRect(Korttipohja->mapToGlobal(QPoint(0, 0)), Korttipohja->size()); });
    m_spokenCard = card;
    accessibility::setReadingOrder(this, {card, BIG, SMALL});
}

void Tuplanta::loadSuits()
{
    static constexpr const char* Names[4] = {"hearts", "spades", "diamonds", "clubs"};
    // The turned suits are drawn from the upright art at four times the size, so they stay
    // sharp on a high-density screen as the upright ones do.
    constexpr qreal Detail = 4.0;
    for (std::size_t i = 0; i < 4; ++i) {
        const Picture upright =
            Picture::fromSvg(QStringLiteral(":/art/suit_%1.svg").arg(QLatin1String(Names[i])));
        Counties[i]->setPicture(upright);
        const QImage turned = upright.rendered(QSize(17, 17), Detail).mirrored(true, true);
        Counties[i + 4]->setPicture(Picture::fromImage(turned));
    }
}

void Tuplanta::Form_Load()
{
    centreOnScreen(*this, m_main.platform().screen);

    // The player is on the gamepad: show where it points from the start.
    if (!m_main.Nuoli->isHidden())
        m_pad->showAtOpening();
}

void Tuplanta::setCardBackColor(const QColor& c)
{
    static_cast<CardBack*>(Takapuoli)->setColor(c);
}

QColor Tuplanta::cardBackColor() const
{
    return static_cast<const CardBack*>(Takapuoli)->color();
}

void Tuplanta::Arvonta(int Isopieni)
{
    // The buttons are switched off by the first guess; that is what keeps a second one, by
    // key, mouse or gamepad, from settling the counters again.
    if (!BIG->isEnabled() || !SMALL->isEnabled())
        return;
    RandomService& random = m_main.platform().random;
    random.randomize();
    // The button without the focus goes first: the focus then leaves the buttons instead of
    // hopping onto the other one, which a screen reader would read out, greyed, mid-draw.
    QPushButton* last = SMALL->hasFocus() ? SMALL : BIG;
    (last == BIG ? SMALL : BIG)->setEnabled(false);
    last->setEnabled(false);

    const int suit = doubleup::suitOf(random.rnd());
    County[0]->setPicture(Counties[static_cast<std::size_t>(suit)]->picture());
    County[1]->setPicture(Counties[static_cast<std::size_t>(suit + 4)]->picture());
    // Red is pure red, as a card deck prints it.
    Koko->setForeColor(doubleup::isRedSuit(suit) ? QColor(255, 0, 0) : QColor(0, 0, 0));

    const int value = doubleup::valueOf(random.rnd());
    Koko->setCaption(doubleup::valueText(value));

    // Settled before anything shows: the reveal is only the telling.
    const std::int64_t stake = m_main.Viime->value();
    const bool won = doubleup::guessWins(value, Isopieni);
    const doubleup::Stake after = doubleup::settle({stake, m_main.Voitettu->value()}, won);
    m_main.setDoubleUpResult(after.Voitettu, after.Viime);
    m_spoken = {suit, value, won, stake, false};

    Veto->setInterval(FirstIntervalMs);
}

void Tuplanta::Veto_Timer()
{
    // Nothing to reveal before a guess has dealt the card.
    if (BIG->isEnabled() && SMALL->isEnabled())
        return;
    const int height = units::twips(Korttipohja->height());
    const int top = units::twips(Takapuoli->y()) + SlideTwips;
    Takapuoli->move(Takapuoli->x(), units::px(top));
    Ympärys->move(Ympärys->x(), Takapuoli->y());

    // Slow while the value is being uncovered, quicker once the back is past half the card.
    if (2 * top > height)
        Veto->setInterval(FastIntervalMs);
    // The last step before the back leaves the base: the card is all there, let it be seen.
    if (height - SlideTwips < top && top < height) {
        Veto->setInterval(PauseMs);
        if (m_main.Viime->value() == 0)
            m_main.WDou();
        // Named when a sighted player sees it all; the outcome is said by the main window.
        m_spoken.shown = true;
        accessibility::nameChanged(m_spokenCard);
    }
    if (top > height) {
        Veto->stop();
        accept();
    }
}

void Tuplanta::BIG_Click()
{
    setCaptionBold(BIG, true);
    Arvonta(doubleup::Big);
}

void Tuplanta::SMALL_Click()
{
    setCaptionBold(SMALL, true);
    Arvonta(doubleup::Small);
}

void Tuplanta::BIG_MouseDown(int, int, float, float)
{
    setCaptionBold(BIG, true);
}

void Tuplanta::BIG_MouseUp(int, int, float, float)
{
    setCaptionBold(BIG, false);
}

void Tuplanta::SMALL_MouseDown(int, int, float, float)
{
    setCaptionBold(SMALL, true);
}

void Tuplanta::SMALL_MouseUp(int, int, float, float)
{
    setCaptionBold(SMALL, false);
}

void Tuplanta::Form_KeyDown(int KeyCode, int)
{
    // The letter alone decides; Shift, Ctrl and Alt make no difference.
    switch (KeyCode) {
    case Qt::Key_B:
        BIG_Click();
        break;
    case Qt::Key_S:
        SMALL_Click();
        break;
    default:
        break;
    }
}

void Tuplanta::keyPressEvent(QKeyEvent* event)
{
    // Not passed on to QDialog, which would close the window on Escape and press a button on
    // Enter.
    Form_KeyDown(event->key(), Control::shiftState(event->modifiers()));
    event->accept();
}

bool Tuplanta::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != BIG && watched != SMALL)
        return QDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // Keys reaching a focused button go to the window's handler rather than to the button,
    // which would click on Space. Tab and Shift+Tab still move the focus between the two.
    if (type == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            return false;
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (type == QEvent::KeyRelease)
        return true;
    // A disabled button takes no mouse, and its caption stays as the guess left it.
    if (!static_cast<QWidget*>(watched)->isEnabled())
        return false;
    const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    const bool up = type == QEvent::MouseButtonRelease;
    if (!down && !up)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const int button = Control::buttonCode(mouse->button());
    const int shift = Control::shiftState(mouse->modifiers());
    const float x = units::twipsF(mouse->position().x());
    const float y = units::twipsF(mouse->position().y());
    // The button itself sees the event after this, so on a click the caption goes to normal
    // weight and then back to bold with the guess.
    if (watched == BIG)
        down ? BIG_MouseDown(button, shift, x, y) : BIG_MouseUp(button, shift, x, y);
    else
        down ? SMALL_MouseDown(button, shift, x, y) : SMALL_MouseUp(button, shift, x, y);
    return false;
}

void Tuplanta::reject()
{
    // Deliberately nothing: see the declaration.
}

void Tuplanta::done(int result)
{
    Joy->stop();
    QDialog::done(result);
}

void Tuplanta::Joy_Timer()
{
    m_pad->poll();
}

QString Tuplanta::outcome() const
{
    if (!m_spoken.shown)
        return QString();
    return a11y::doubleUpAnnouncement(m_spoken.suit, m_spoken.value, m_spoken.won, m_main.Viime->value(),
                                      m_spoken.stake, m_main.Rahat->value());
}

void Hedelma::showDoubleUp()
{
    auto* card = new Tuplanta(*this);
    card->setCardBackColor(Win->backColor().value_or(QColor(Qt::blue)));
    QString outcome;
    connect(card, &QDialog::finished, this, [&outcome, card] { outcome = card->outcome(); });
    window_kit::runModal(card);
    announceOnReturn(outcome);
}
