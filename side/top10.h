#pragma once
// Top10, the list of the ten best scores with their players' names.

#include <QDialog>

class Hedelma;

class Top10 : public QDialog {
public:
    explicit Top10(Hedelma& main);
    ~Top10() override;

private:
    Hedelma& m_main;
};
