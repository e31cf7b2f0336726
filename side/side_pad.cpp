#include "side/side_pad.h"

#include "controls/gamepad.h"
#include "core/hedelma.h"
#include "platform/widgets.h"
#include "rules/gamepad.h"

SidePad::SidePad(Hedelma& main, PadArrow& arrow, std::array<QWidget*, 2> targets,
                 std::function<void(int)> press, std::function<bool()> busy)
    : m_main(main), m_arrow(arrow), m_targets(targets), m_press(std::move(press)), m_busy(std::move(busy))
{
}

void SidePad::showAtOpening()
{
    m_arrow.show();
    setCaptionBold(m_targets[static_cast<std::size_t>(m_arrow.target())], true);
}

void SidePad::poll()
{
    // A message box of the window is open: a held button must not stack a second one on it.
    if (m_busy && m_busy())
        return;
    pad::Reading r = PadCursor::of(m_main).readPad();
    // The first press only wakes the gamepad up.
    if (m_arrow.isHidden() && r.PadButton == 1) {
        m_arrow.show();
        r.PadButton = 0;
    }
    const int before = m_arrow.target();
    const int now = pad::nextSideTarget(before, r);
    if (now != before) {
        m_arrow.setTarget(now);
        QWidget* selected = m_targets[static_cast<std::size_t>(now)];
        m_arrow.placeTwips(pad::abovePlace(m_arrow.twipsRect(*selected),
                                           QSizeF(m_arrow.widthTwips(), m_arrow.heightTwips())));
        boldOnly({m_targets[0], m_targets[1]}, selected);
    }
    if (r.PadButton == 1)
        m_press(now);
}
