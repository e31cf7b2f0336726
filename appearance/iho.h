#pragma once
// Iho, the skin creator: the player names a skin, picks a picture file for each of its
// thirteen elements, sees them laid out as on the machine, and saves the skin files into the
// folder the settings window browses (SkinDir). Saving does not apply the skin; the settings
// window chooses it like any other.

#include "rules/skin_paths.h"

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <functional>

class FolderLists;
class Hedelma;
class ImageBox;
class Label;
class QLineEdit;
class QListWidget;
class QPushButton;

// A see-through layer that paints with the function it is given: the preview's marks.
class PaintLayer : public QWidget {
    Q_OBJECT
public:
    PaintLayer(QWidget* parent, std::function<void(QPainter&)> paint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void(QPainter&)> m_paint;
};

class Iho : public QDialog {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 9975;
    static constexpr int HeightTwips = 4455;
    // Where each element stands in the preview, in pixels from the background's corner: the
    // place of the same element on the machine.
    static QPoint placeOf(int slot);
    static QSize nominalSize(int slot);
    static QString entryText(int slot);

    Iho(Hedelma& main, QWidget* parent);
    ~Iho() override;

    void Form_Load();
    void SKINselect_Click(); // also a double-click on a picture file
    void SKINsave_Click();
    void SKINclose_Click();
    // Where "&Save" writes: SkinDir and the typed file name, by the base-path rule.
    QString basePath() const;

    std::array<Label*, 6> HelpText{};
    QLineEdit* SKIName = nullptr;
    QListWidget* SKINlist = nullptr;
    QLineEdit* Fil = nullptr;
    Label* Directory = nullptr;
    QWidget* preview = nullptr; // holds Kuva: the machine's face, clipped to its size
    std::array<ImageBox*, SkinSlots> Kuva{};
    FolderLists* lists = nullptr; // Dr, Di and Fi
    QPushButton* SKINselect = nullptr;
    QPushButton* SKINsave = nullptr;
    QPushButton* SKINclose = nullptr;

private:
    void buildControls();
    void paintMarks(QPainter& p) const;
    // What a see-through pixel of the slot's picture becomes in its bitmap: the colour the
    // element sits on at its place on the machine, black for the background itself.
    QColor matteFor(int slot) const;
    void tell(const QString& text);

    Hedelma& m_main;
    PaintLayer* m_marks = nullptr;
};
