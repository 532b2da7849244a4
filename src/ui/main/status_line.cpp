/*
 * Shows a bold "Status:" label and one coloured text beside it that reports the panel session's
 * answers. Block titles and accepted writes show in green, refused reads or writes in red. RF
 * records show by length, then in green when they unpack. ShowText changes only the text;
 * ShowNotice and ShowIn change the colour too.
 */
#include "ui/main/status_line.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <vector>

#include "core/panel/block_table.h"
#include "core/rf/rf_sensor_record.h"
#include "session/panel_session.h"

namespace {

// Green marks success and red refusal in the handlers below; ShowNotice uses blue.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);

}  // namespace

StatusLine::StatusLine(PanelSession& session, QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label2 = new QLabel(tr("Status:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont bold = label2->font();
    bold.setBold(true);
    label2->setFont(bold);
    labelStatusCmd_ = new QLabel(this);
    labelStatusCmd_->setObjectName(QStringLiteral("LabelStatusCmd"));
    labelStatusCmd_->setFont(bold);
    // Blue until the first exchange says how it went.
    QPalette palette = labelStatusCmd_->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    labelStatusCmd_->setPalette(palette);
    row->addWidget(label2);
    row->addWidget(labelStatusCmd_, 1);

    // A block answer shows its block's title, whoever asked for it.
    connect(&session, &PanelSession::BlockRead, this, [this](const std::vector<std::uint8_t>& block) {
        // The block's first byte picks its title; an unknown byte leaves the line as it was.
        if (const BlockEntry* entry = FindBlock(block.front())) {
            ShowIn(kGreen, QCoreApplication::translate("BlockTitles", entry->title));
        }
    });
    connect(&session, &PanelSession::WriteAccepted, this,
            [this] { ShowIn(kGreen, tr("COMANDO RECEBIDO COM SUCESSO")); });
    connect(&session, &PanelSession::WriteRefused, this,
            [this] { ShowIn(kRed, tr("ERRO AO GRAVAR OS DADOS")); });
    connect(&session, &PanelSession::ReadRefused, this,
            [this] { ShowIn(kRed, tr("ERRO AO LER A CONFIGURAÇÃO")); });
    connect(&session, &PanelSession::RfRecordReceived, this, [this](const std::vector<std::uint8_t>& record) {
        // The length first, its colour unchanged: an answer of any other
        // length leaves it on show.
        ShowText(QString::number(record.size()));
        if (UnpackRfSensorRecord(record.data(), record.size())) {
            ShowIn(kGreen, tr("CONFIGURAÇÃO SENSOR RF CADASTRADO"));
        }
    });
}


// Keeps the current colour; the RF tab's status text arrives this way through the notebook.
void StatusLine::ShowText(const QString& text) { labelStatusCmd_->setText(text); }

void StatusLine::ShowNotice(const QString& text) { ShowIn(Qt::blue, text); }

// The colour goes through the palette's WindowText role before the text is set.
void StatusLine::ShowIn(const QColor& colour, const QString& text)
{
    QPalette palette = labelStatusCmd_->palette();
    palette.setColor(QPalette::WindowText, colour);
    labelStatusCmd_->setPalette(palette);
    labelStatusCmd_->setText(text);
}
