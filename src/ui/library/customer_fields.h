#pragma once
// The library window's customer fields: the customer, the address and the
// notes of the panel selected in the list, kept as typed while the same
// panel stays selected, checked against the lengths the library keeps and
// handed to the window to save.

#include <QWidget>

#include "library/panel_library.h"

class Dialogs;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CustomerFields : public QWidget {
    Q_OBJECT
public:
    CustomerFields(Dialogs& dialogs, QWidget* parent);

    // The fields usable only with a panel selected; refill replaces what is
    // typed by that panel's fields (empty with none).
    void Show(const PanelRecord* panel, bool refill);
signals:
    // "Salvar dados do cliente" with fields the library accepts.
    void SaveAsked(const InstallerFields& fields);

private:
    void SaveClick();

    Dialogs& dialogs_;
    QLineEdit* customerEdit_ = nullptr;
    QLineEdit* addressEdit_ = nullptr;
    QPlainTextEdit* notesEdit_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};
