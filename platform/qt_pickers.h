#pragma once
// The desktop's own colour and font pickers, through Qt.

#include "platform/services.h"

class QtPickers : public PickerService {
public:
    std::optional<QColor> pickColor(QWidget* parent, const QString& title, const QColor& initial,
                                    int flags) override;
    std::optional<FontChoice> pickFont(QWidget* parent, const QString& title, const FontChoice& initial,
                                       int flags) override;
};
