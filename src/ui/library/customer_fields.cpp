#include "ui/library/customer_fields.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/common/choice_controls.h"
#include "ui/common/dialogs.h"

CustomerFields::CustomerFields(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs)
{
    auto* fields = new QGridLayout(this);
    // Laid out as a part of the window's column, not as a box of its own.
    fields->setContentsMargins(0, 0, 0, 0);
    customerEdit_ = new QLineEdit(this);
    customerEdit_->setObjectName(QStringLiteral("EditCliente"));
    addressEdit_ = new QLineEdit(this);
    addressEdit_->setObjectName(QStringLiteral("EditEndereco"));
    // The library keeps fields up to these lengths; the edits take no more.
    customerEdit_->setMaxLength(kMaxCustomerLength);
    addressEdit_->setMaxLength(kMaxAddressLength);
    notesEdit_ = new QPlainTextEdit(this);
    notesEdit_->setObjectName(QStringLiteral("MemoObservacoes"));
    notesEdit_->setMaximumHeight(60);
    fields->addWidget(new QLabel(tr("Cliente:"), this), 0, 0);
    fields->addWidget(customerEdit_, 0, 1);
    fields->addWidget(new QLabel(tr("Endereço:"), this), 1, 0);
    fields->addWidget(addressEdit_, 1, 1);
    fields->addWidget(new QLabel(tr("Observações:"), this), 2, 0);
    fields->addWidget(notesEdit_, 2, 1);
    saveButton_ = MakeNamedButton(QStringLiteral("BtnSalvarDados"), tr("Salvar dados do cliente"), this);
    connect(saveButton_, &QPushButton::clicked, this, &CustomerFields::SaveClick);
    fields->addWidget(saveButton_, 3, 1, Qt::AlignRight);
}

void CustomerFields::Show(const PanelRecord* panel, bool refill)
{
    for (QWidget* control : std::initializer_list<QWidget*>{customerEdit_, addressEdit_, notesEdit_, saveButton_}) {
        control->setEnabled(panel != nullptr);
    }
    if (!refill) return;
    customerEdit_->setText(panel ? panel->customer : QString());
    addressEdit_->setText(panel ? panel->address : QString());
    notesEdit_->setPlainText(panel ? panel->notes : QString());
}

void CustomerFields::SaveClick()
{
    // A text edit has no length of its own: the notes are checked here, and
    // nothing typed is cut away.
    if (const qsizetype length = CharacterCount(notesEdit_->toPlainText()); length > kMaxNotesLength) {
        dialogs_.Error(window(), tr("As observações têm %1 caracteres; o máximo é %2. Os dados do cliente não "
                                    "foram salvos.")
                                     .arg(length)
                                     .arg(kMaxNotesLength));
        notesEdit_->setFocus();
        return;
    }
    emit SaveAsked({customerEdit_->text(), addressEdit_->text(), notesEdit_->toPlainText()});
}
