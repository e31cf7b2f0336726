/*
 * Holds the skin's pictures and turns a slot number into the holder behind it. The calls have an
 * order: loadBuiltInArt fills the holders, then keepBuiltIn copies them slot by slot. Run before
 * that, restoreBuiltIn would put default-constructed pictures in place.
 */
#include "core/skin_pictures.h"

#include "rules/skin_paths.h"

#include <QWidget>

SkinPictures::SkinPictures(QWidget& window) : m_window(window) {}

void SkinPictures::loadBuiltInArt()
{
    auto art = [](const char* name) {
        return Picture::fromSvg(QStringLiteral(":/art/%1.svg").arg(QLatin1String(name)));
    };
    m_background = art("background");
    m_but = {art("button_up"), art("button_down"), art("lock_up"), art("lock_down")};
    for (int i = 0; i < 8; ++i)
        m_kuvio[static_cast<std::size_t>(i)] = Picture::fromSvg(QStringLiteral(":/art/fruit%1.svg").arg(i));
}

void SkinPictures::keepBuiltIn()
{
    for (int s = 0; s < SkinSlots; ++s)
        m_oripic[static_cast<std::size_t>(s)] = slot(s);
}

void SkinPictures::restoreBuiltIn()
{
    for (int s = 0; s < SkinSlots; ++s)
        setSlot(s, m_oripic[static_cast<std::size_t>(s)]);
}

const Picture& SkinPictures::slot(int slot) const
{
    if (slot == 0)
        return m_background;
    if (slot <= 4)
        return But(slot - 1);
    // Slot 5 is fruit 0 and slot 12 fruit 7; the caller keeps to that range.
    return Kuvio(slot - 5);
}

void SkinPictures::setSlot(int slot, const Picture& p)
{
    if (slot == 0)
        setBackground(p);
    else if (slot <= 4)
        setBut(slot - 1, p);
    else
        setKuvio(slot - 5, p);
}

void SkinPictures::setBackground(const Picture& p)
{
    // The very same picture needs no repaint.
    if (p == m_background)
        return;
    m_background = p;
    m_window.update();
}
