#pragma once
// The picture holders of the skin on the machine: thirteen slots (rules/skin_paths.h), 0 the
// window's background, 1 to 4 the button faces But(0..3) (up, down, lock up, lock down), 5 to
// 12 the fruits Kuvio(0..7); and Oripic(0..12), the built-in set, slot for slot. Nothing draws
// the holders themselves: the window paints its background, ApplyButtonFaces puts the faces on
// the buttons and the reels show the fruits.
//
// Pictures are told apart by identity (platform/picture.h): a reel cell is fruit i while it
// holds the very picture Kuvio(i), so the holders hand out the pictures they hold, never
// copies of their images.

#include "platform/picture.h"

#include <array>

class QWidget;

class SkinPictures {
public:
    using Fruits = std::array<Picture, 8>;

    // window: repainted whenever the background changes.
    explicit SkinPictures(QWidget& window);
    SkinPictures(const SkinPictures&) = delete;
    SkinPictures& operator=(const SkinPictures&) = delete;

    // The built-in art in the current holders, while the window is built.
    void loadBuiltInArt();
    // Keeps the current pictures as the built-in set: once, at start-up, before any skin is
    // loaded. The copies share the pictures, so going back to the built-in skin later
    // restores the very same ones.
    void keepBuiltIn();
    // The built-in set back in the current holders.
    void restoreBuiltIn();

    const Picture& background() const { return m_background; }
    const Picture& But(int i) const { return m_but[static_cast<std::size_t>(i)]; }
    const Picture& Kuvio(int i) const { return m_kuvio[static_cast<std::size_t>(i)]; }
    // Kuvio(0..7), for the pay rule.
    const Fruits& fruits() const { return m_kuvio; }
    const Picture& Oripic(int slot) const { return m_oripic[static_cast<std::size_t>(slot)]; }

    // The current picture of a slot, 0 to 12.
    const Picture& slot(int slot) const;
    // Puts a picture in a slot, 0 to 12: the background, a face or a fruit.
    void setSlot(int slot, const Picture& p);
    void setBackground(const Picture& p);
    void setBut(int i, const Picture& p) { m_but[static_cast<std::size_t>(i)] = p; }
    void setKuvio(int i, const Picture& p) { m_kuvio[static_cast<std::size_t>(i)] = p; }

private:
    QWidget& m_window;
    Picture m_background;
    std::array<Picture, 4> m_but{};
    Fruits m_kuvio{};
    std::array<Picture, 13> m_oripic{};
};
