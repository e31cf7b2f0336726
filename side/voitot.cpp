#include "side/voitot.h"

#include "core/evaluation.h"
#include "core/hedelma.h"
#include "platform/accessibility.h"
#include "platform/units.h"
#include "platform/widgets.h"
#include "platform/window_kit.h"
#include "presentation/accessibility.h"
#include "presentation/paytable.h"

#include <QGroupBox>
#include <QPushButton>

namespace {
constexpr int WidthTwips = 4935;
constexpr int HeightTwips = 3855;
constexpr int PictureSide = 375;
} // namespace

Voitot::Voitot(Hedelma& main) : QDialog(&main, window_kit::SideWindow), m_main(main)
{
    setWindowTitle(QStringLiteral("Winning combinations"));
    window_kit::setFixedTwips(*this, WidthTwips, HeightTwips);
    setModal(false);
    buildControls();
    Form_Load();
}

Voitot::~Voitot() = default;

void Voitot::buildControls()
{
    for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 3; ++j) {
            auto* box = new ImageBox(this);
            box->setTwips(480 * j, 480 * i, PictureSide, PictureSide);
            box->setStretch(true);
            Kuvaa[static_cast<size_t>(3 * i + j)] = box;
        }
        auto* value = new Label(this, QStringLiteral("-"));
        value->setTwips(1440, 480 * i, 975, 255);
        value->setAlignment(Qt::AlignCenter);
        value->setTransparent(true);
        value->setForeColor(palette().color(QPalette::WindowText));
        value->setCaptionFont(units::font(QStringLiteral("MS Sans Serif"), 8.25, true));
        Selite[static_cast<size_t>(i)] = value;
    }

    Frame = new QGroupBox(paytable::frameCaption(), this);
    Frame->setGeometry(units::rect(2520, 0, 2295, 3135));
    Frame->setFont(units::font(QStringLiteral("MS Sans Serif"), 8.25));
    static constexpr int firstTops[6] = {240, 240, 240, 720, 720, 720};
    static constexpr int firstLefts[6] = {120, 600, 1080, 840, 1320, 1800};
    for (int n = 0; n < 6; ++n) {
        auto* box = new ImageBox(Frame);
        box->setTwips(firstLefts[n], firstTops[n], PictureSide, PictureSide);
        box->setStretch(true);
        Kuvaa[static_cast<size_t>(24 + n)] = box;
    }
    auto* text = new Label(Frame, paytable::explanation());
    text->setTwips(120, 1200, 2085, 1815);
    text->setTransparent(true);
    text->setMnemonic(false);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setForeColor(palette().color(QPalette::WindowText));
    Selite[8] = text;

    Ok = new QPushButton(QStringLiteral("OK"), this);
    Ok->setGeometry(units::rect(2520, 3360, 2295, 375));
    Ok->setFont(units::font(QStringLiteral("MS Sans Serif"), 8.25));
    Ok->setDefault(true);
    Ok->setAutoDefault(true);
    connect(Ok, &QPushButton::clicked, this, [this] { Ok_Click(); });

    // --- accessibility ---
    // One list that takes the focus first, over the rows that draw it: each row says its
    // fruits, by their names as on the reels, and what it pays; the last row is the other
    // combinations. The pictures themselves are left out of the tree.
    auto* rows = new accessibility::SpokenList(this, [] { return a11y::paytableListName(); });
    rows->setGeometry(units::rect(0, 0, 2475, 480 * 7 + PictureSide));
    rows->lower();
    auto placeOf = [this](QRect r) { return QRect(mapToGlobal(r.topLeft()), r.size()); };
    for (int i = 0; i < 8; ++i) {
        const auto row = static_cast<size_t>(i);
        rows->addRow(
            [this, row] {
                QStringList fruits;
                for (size_t j = 0; j < 3; ++j)
                    fruits << m_main.fruitName(Kuvaa[3 * row + j]->picture());
                return a11y::paytableRow(fruits, m_factors[row]);
            },
            [this, row, placeOf] {
                return placeOf(Kuvaa[3 * row]->geometry().united(Selite[row]->geometry()));
            });
    }
    rows->addRow(
        [this] {
            QStringList fruits;
            for (size_t n = 0; n < paytable::FirstFruits.size(); ++n)
                fruits << m_main.fruitName(Kuvaa[24 + n]->picture());
            return a11y::otherCombinations(Frame->title(), fruits, Selite[8]->caption());
        },
        [this, placeOf] { return placeOf(Frame->geometry()); });
    spokenRows = rows;
    // A reader's Tab reaches the list, then OK; Enter in the list is OK's.
    setTabOrder(rows, Ok);
    rows->setFocus();
    accessibility::setReadingOrder(this, {rows, Ok});
}

void Voitot::Form_Load()
{
    centreOnScreen(*this, m_main.platform().screen);

    // The pay rule knows a fruit by the identity of its picture: each row is the current
    // fruit three times, worked out on the pictures themselves, so the reels are never touched.
    const SkinPictures& pictures = m_main.pictures();
    for (int i = 0; i < 8; ++i) {
        const Picture fruit = pictures.Kuvio(i);
        for (int j = 0; j < 3; ++j)
            Kuvaa[static_cast<size_t>(3 * i + j)]->setPicture(fruit);
        m_factors[static_cast<size_t>(i)] = evaluateRow(fruit, fruit, fruit, pictures.fruits());
        Selite[static_cast<size_t>(i)]->setCaption(paytable::valueText(m_factors[static_cast<size_t>(i)]));
    }
    for (size_t n = 0; n < paytable::FirstFruits.size(); ++n)
        Kuvaa[24 + n]->setPicture(pictures.Kuvio(paytable::FirstFruits[n]));
}

void Voitot::Ok_Click()
{
    close();
}

void Hedelma::showPaytable()
{
    // Only the first showing loads it: once open it keeps its values.
    window_kit::showModeless(m_voitot, [this] { return new Voitot(*this); });
}
