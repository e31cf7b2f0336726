#include "appearance/keys.h"

#include "core/hedelma.h"
#include "platform/units.h"
#include "platform/widgets.h"
#include "platform/window_kit.h"

#include <QPushButton>

namespace {

// The gamepad's note at the bottom wraps to three lines, which would run beside the Close
// button at its first place (top 4080); the button stands below the note instead, and the
// window is as much taller, with the same margin under the button.
constexpr int WidthTwips = 4455;
constexpr int CloseTopTwips = 3600 + 735;
constexpr int HeightTwips = CloseTopTwips + 375 + 120;

struct Line {
    int index;
    int top;
    int height;
    const char* text; // UTF-8
};

// From top to bottom; the label numbers are not in that order.
constexpr std::array<Line, 10> Lines{{
    {0, 120, 495,
     "This game has some shortcut keys and also a support for gamepads. Here's a list of all supported "
     "keys:"},
    {1, 720, 255, "1, 2 or 3 = Lock a roll"},
    {2, 1080, 255, "0 or T = Take money"},
    {3, 1440, 255, "B or , = Bet (or big when doubling)"},
    {5, 1800, 255, "D or + = Double"},
    {6, 2160, 255, "H = Change mode of header"},
    {4, 2520, 255, "R or Enter = Roll"},
    {7, 2880, 255, "S = Small (when doubling)"},
    {9, 3240, 255, "§ = Shows TOP 10"},
    {8, 3600, 735,
     "Gamepad can be activated by pushing any of it's buttons. Usually special cursor for it appears above "
     "Lock (roll 1) button."},
}};

} // namespace

Keys::Keys(Hedelma& main) : QDialog(&main, window_kit::SideWindow), m_main(main)
{
    setWindowTitle(QStringLiteral("Keys"));
    window_kit::setFixedTwips(*this, WidthTwips, HeightTwips);
    setModal(false);
    const QFont plain = units::font(QStringLiteral("MS Sans Serif"), 8.25);
    for (const Line& line : Lines) {
        auto* l = new Label(this, QString::fromUtf8(line.text));
        l->setTwips(120, line.top, 4215, line.height);
        l->setTransparent(true);
        l->setMnemonic(false);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setCaptionFont(plain);
        l->setForeColor(palette().color(QPalette::WindowText));
        HelpText[static_cast<size_t>(line.index)] = l;
    }
    Ok = new QPushButton(QStringLiteral("&Close"), this);
    Ok->setGeometry(units::rect(2760, CloseTopTwips, 1575, 375));
    Ok->setFont(plain);
    Ok->setDefault(true);
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });
    Form_Load();
}

Keys::~Keys() = default;

void Keys::Form_Load()
{
    centreOnScreen(*this, m_main.platform().screen);
}

void Keys::Ok_Click()
{
    close();
}

void Hedelma::showKeys()
{
    window_kit::showModeless(m_keys, [this] { return new Keys(*this); });
}
