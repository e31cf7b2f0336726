/*
 * Builds the machine's window and turns its Qt events into calls on the machine and on the window
 * parts above it. The constructor makes the timers, then the controls, then loads the pictures,
 * and only after that connects the controls and attaches the parts, since the later steps use
 * pointers the earlier ones set. From then on control comes in through signals and event handlers:
 * timers and buttons lead to the machine's own handlers, while typed characters and background
 * mouse moves go to the parts. Creation order decides which control covers which.
 */
#include "core/hedelma.h"

#include "core/app_settings.h"
#include "core/window_parts.h"
#include "platform/desktop.h"
#include "platform/window_kit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using units::rect;

namespace {

ImageBox* makeImage(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new ImageBox(parent);
    box->setTwips(left, top, width, height);
    return box;
}

Label* makeLabel(QWidget* parent, const QString& caption, int left, int top, int width, int height)
{
    auto* label = new Label(parent, caption);
    label->setTwips(left, top, width, height);
    return label;
}

template <typename L> L* makeCounter(QWidget* parent, int left, int top, int width, int height)
{
    auto* label = new L(parent, QStringLiteral("0"));
    label->setTwips(left, top, width, height);
    label->setTransparent(true);
    label->setAlignment(Qt::AlignCenter);
    label->setCaptionFont(units::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    label->setAutoSize(true);
    return label;
}

// The machine on its own: nothing above it answers.
class NoWindowParts final : public WindowParts {
public:
    void attach(Hedelma&) override {}
    void key(Hedelma&, int) override {}
    void gamepadStep(Hedelma&) override {}
    void backgroundMouseMove(Hedelma&, int, int, float, float) override {}
    void showTop10(Hedelma&) override {}
    void showDoubleUp(Hedelma&) override {}
    void showPopupMenu(Hedelma&) override {}
};

// A null pointer becomes one shared object that does nothing, so m_parts can be called without a
// test. It keeps no state, and being static it lives until the program ends.
WindowParts* orNone(WindowParts* parts)
{
    static NoWindowParts none;
    return parts ? parts : &none;
}

} // namespace

Hedelma::Hedelma(const Platform& platform, WindowParts* parts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_platform(platform), m_parts(orNone(parts)),
      m_dispatcher(*this), m_pictures(*this), m_cues(platform.sound),
      m_endProgram([] { QCoreApplication::exit(0); })
{
    setWindowTitle(GameTitle);
    window_kit::setFixedTwips(*this, WidthTwips, HeightTwips);
    setMouseTracking(true);
    // Qt no longer clears the window before painting, so paintEvent has to cover all of it itself.
    setAttribute(Qt::WA_OpaquePaintEvent);

    TickSource* ticks = m_platform.ticks;
    Max = m_dispatcher.timer(); // armed by Form_Load
    Vaihe1 = new Timer(this, 1, false, ticks);
    Vaihe2 = new Timer(this, 1, false, ticks);
    Vaihe3 = new Timer(this, 1, false, ticks);
    Vilkku = new Timer(this, 100, false, ticks);
    connect(Max, &Timer::timeout, this, [this] { Max_Timer(); });

    buildControls();
    buildTitleBar();
    loadBuiltInPictures();
    wireControls();
    // The parts meet a window whose control pointers are set and whose built-in pictures are
    // loaded; attaching before buildControls would hand them null pointers.
    m_parts->attach(*this);
    setUpAccessibility();

    setCursor(desktop::handCursor());
}

Hedelma::~Hedelma() = default;

void Hedelma::buildControls()
{
    // Stacking follows creation: reels, then the band over them, then the locks and buttons.
    for (int j = 0; j < 5; ++j) {
        static constexpr int tops[5] = {360, 720, 1440, 2400, 3000};
        static constexpr int heights[5] = {255, 495, 750, 495, 255};
        Rulla1[j] = makeImage(this, 120, tops[j], 750, heights[j]);
        Rulla2[j] = makeImage(this, 1110, tops[j], 750, j == 0 ? 250 : heights[j]);
        Rulla3[j] = makeImage(this, 2100, tops[j], 750, heights[j]);
        for (ImageBox* c : {Rulla1[j], Rulla2[j], Rulla3[j]})
            c->setStretch(true);
    }

    // The band spans the three middle cells exactly: 120 + 2730 = 2850, the right edge of the
    // third reel at 2100 + 750. It starts hidden, and Vilkku_Timer shows and hides it in turn.
    Win = makeImage(this, 120, 1440, 2730, 750);
    Win->hide();

    static const char* captions[5] = {"Money:", "Last:", "Won:", "Total:", "Bet:"};
    for (int i = 0; i < 5; ++i) {
        // The names share their tops with the counters below: i = 4 gives 360 + 480 * 4 = 2280,
        // the top of Panos. Moving one means moving both.
        Labs[i] = makeLabel(this, QString::fromLatin1(captions[i]), 3000, 360 + 480 * i, 1200, 255);
        Labs[i]->setTransparent(true);
        Labs[i]->setAutoSize(true);
    }
    Rahat = makeCounter<CounterLabel>(this, 4200, 360, 255, 195);
    Viime = makeCounter<CounterLabel>(this, 4260, 840, 135, 195);
    Voitettu = makeCounter<CounterLabel>(this, 4260, 1320, 135, 195);
    Yhteen = makeCounter<CounterLabel>(this, 4260, 1800, 135, 195);
    Panos = makeCounter<CounterLabel>(this, 4260, 2280, 135, 195);
    Rahat->setValue(20);
    Panos->setValue(1);

    for (int k = 0; k < 3; ++k) {
        const int left = 120 + 990 * k;
        // The down face is made first and lies under Pito at the same place, so hiding Pito is
        // enough to show the lock as pressed. Made the other way round, it would cover Pito and a
        // free reel would look held.
        Pitoa[k] = makeImage(this, left, 3360, 735, 495);
        Pitoa[k]->setAutoSize(true);
        Pitoa[k]->setEnabled(false);
        Pito[k] = makeImage(this, left, 3360, 735, 495);
        Pito[k]->setAutoSize(true);
        Pito[k]->setEnabled(false); // never takes a press itself: the press reaches Pitoa
        // The caption lies over both faces and takes the presses on its own area; wireControls
        // sends them to Lukitext_MouseDown, which passes them on to Pitoa_MouseDown.
        Lukitext[k] = makeLabel(this, QStringLiteral("Lock"), left, 3480, 735, 255);
        Lukitext[k]->setTransparent(true);
        Lukitext[k]->setAlignment(Qt::AlignCenter);
        Lukitext[k]->setCaptionFont(units::font(QStringLiteral("Arial"), 8.25, true));
    }

    Tuplaus = makeImage(this, 2880, 2640, 735, 495);
    Nosta = makeImage(this, 3720, 2640, 735, 495);
    Lunasta = makeImage(this, 2880, 3360, 735, 495);
    Pyöritä = makeImage(this, 3720, 3360, 735, 495);
    static const char* names[4] = {"&Roll", "&Take", "&Bet", "&Double"};
    // Same order as the names above, and the index goes on to Nimit_Click: 0 Roll, 1 Take, 2 Bet,
    // 3 Double.
    ImageBox* owners[4] = {Pyöritä, Lunasta, Nosta, Tuplaus};
    for (int i = 0; i < 4; ++i) {
        owners[i]->setAutoSize(true);
        owners[i]->setFocusPolicy(Qt::StrongFocus);
        // The caption is a child of its button, which ApplyButtonFaces relies on: it centres the
        // caption within its parentWidget.
        Nimit[i] = new Label(owners[i], QString::fromLatin1(names[i]));
        Nimit[i]->setTransparent(true);
        Nimit[i]->setCaptionFont(units::font(QStringLiteral("Arial"), 8.25));
        Nimit[i]->setAutoSize(true);
    }
    // Tab goes among the four buttons in reading order, Double, Bet, Take, Roll; the focus
    // starts on Roll, where the player's hand is.
    setTabOrder(Tuplaus, Nosta);
    // Each call puts its second control right after its first, so the calls have to follow the
    // chain from Tuplaus to Pyöritä.
    setTabOrder(Nosta, Lunasta);
    setTabOrder(Lunasta, Pyöritä);
    Pyöritä->setFocus();
}

void Hedelma::buildTitleBar()
{
    const QFont font = units::font(QStringLiteral("Arial"), 8.25, true);
    Otsike1 = makeLabel(this, QStringLiteral("_"), 0, 0, 375, 240);
    Kuvake = makeImage(this, 0, 0, 240, 240);
    Kuvake->setStretch(true);
    Otsike = makeLabel(this, GameTitle, 360, 0, 3495, 240);
    Kutistetaan = makeLabel(this, QStringLiteral("_"), 3840, 0, 255, 240);
    Keskitetään = makeLabel(this, QStringLiteral("+"), 4080, 0, 255, 240);
    // The right edge of this label is 4320 + 255 = 4575, exactly WidthTwips, so a change of the
    // window's width has to move the three labels too.
    Poistutaan = makeLabel(this, QStringLiteral("X"), 4320, 0, 255, 240);
    for (Label* l : {Otsike1, Otsike, Kutistetaan, Keskitetään, Poistutaan}) {
        l->setCaptionFont(font);
        l->setBackColor(systemColor(2));
        l->setForeColor(systemColor(9));
    }
    for (Label* l : {Kutistetaan, Keskitetään, Poistutaan})
        l->setAlignment(Qt::AlignCenter);
    // The header line shows skin titles from files: exactly as written, "&" and all.
    Otsike->setMnemonic(false);
    Otsike->setFit(Label::Fit::Elide);

    // Made last, so it stands over every other control.
    Nuoli = new PadArrow(this, 0);
    Nuoli->setTwips(240, 2880, 480, 480);
    Nuoli->hide();
}

void Hedelma::loadBuiltInPictures()
{
    m_pictures.loadBuiltInArt();
    auto art = [](const char* name) {
        return Picture::fromSvg(QStringLiteral(":/art/%1.svg").arg(QLatin1String(name)));
    };
    Kuvake->setPicture(art("menu_icon"));
    Arw = {art("arrow_down"), art("arrow_up")};
    Nuoli->setPicture(Arw[0]);
    // The icon is drawn at every size the task bar may ask for, which is worth doing only
    // once the window is up: at the first turn of the event loop.
    QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(QStringLiteral(":/art/icon.svg"))); });
}

void Hedelma::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Filled first because the background picture may be smaller than the window or partly
    // transparent; without the fill, the uncovered part could keep stale pixels.
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The background is drawn from the top-left corner at its own size, whatever that is.
    const Picture& background = m_pictures.background();
    background.draw(p, QRectF(QPointF(0, 0), QSizeF(background.size())));
}

void Hedelma::closeEvent(QCloseEvent* event)
{
    event->accept();
    Form_Unload();
}

void Hedelma::Max_Timer()
{
    m_dispatcher.tick();
}

void Hedelma::keyPressEvent(QKeyEvent* event)
{
    // Keys normally reach Key through the focused command button; this catches the ones
    // typed while none of them has the focus.
    if (menuKey(event->key(), Control::shiftState(event->modifiers())))
        return;
    // A key whose code comes out as 0 is not passed on to the parts.
    if (const int ascii = Control::keyAsciiOf(*event))
        m_parts->key(*this, ascii);
}

void Hedelma::mouseMoveEvent(QMouseEvent* event)
{
    // Only moves that no enabled control took arrive here: hidden and disabled controls let
    // them through.
    const QPointF p = event->position();
    m_parts->backgroundMouseMove(*this, Control::buttonSet(event->buttons()),
                                 Control::shiftState(event->modifiers()), units::twipsF(p.x()),
                                 units::twipsF(p.y()));
}

// Runs once, after the controls exist: a second run would connect the signals again, and one click
// would then call its handler twice. With the window as context object, the connections end with
// it.
void Hedelma::wireControls()
{
    connect(Vaihe1, &Timer::timeout, this, [this] { Vaihe1_Timer(); });
    connect(Vaihe2, &Timer::timeout, this, [this] { Vaihe2_Timer(); });
    connect(Vaihe3, &Timer::timeout, this, [this] { Vaihe3_Timer(); });
    connect(Vilkku, &Timer::timeout, this, [this] { Vilkku_Timer(); });
    connect(Pyöritä, &Control::clicked, this, [this] { Pyöritä_Click(); });
    connect(Lunasta, &Control::clicked, this, [this] { Lunasta_Click(); });
    connect(Nosta, &Control::clicked, this, [this] { Nosta_Click(); });
    connect(Tuplaus, &Control::clicked, this, [this] { Tuplaus_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(Nimit[i], &Control::clicked, this, [this, i] { Nimit_Click(i); });
    for (ImageBox* b : {Pyöritä, Lunasta, Nosta, Tuplaus})
        connect(b, &Control::keyPress, this, [this](int ascii) { m_parts->key(*this, ascii); });
    for (int k = 0; k < 3; ++k) {
        // k is captured by value, as the handler runs long after the loop has ended.
        connect(Pitoa[k], &Control::mouseDown, this,
                [this, k](int b, int s, float x, float y) { Pitoa_MouseDown(k, b, s, x, y); });
        connect(Lukitext[k], &Control::mouseDown, this,
                [this, k](int b, int s, float x, float y) { Lukitext_MouseDown(k, b, s, x, y); });
    }
}
