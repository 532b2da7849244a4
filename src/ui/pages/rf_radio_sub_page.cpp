/*
 * Shows the RF link settings, OOK or FSK modulation and a 30 or 32 MHz crystal, as controls that
 * start disabled. RequestRead forgets the known block form and asks the session for the RF
 * communication block. Fill records the form from the answer, selects the modulation and shows the
 * crystal choice only for the long form. RequestWrite packs with the remembered form and writes
 * only when packing yields bytes, so a read must be answered before a write.
 */
#include "ui/pages/rf_radio_sub_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/panel/block_table.h"
#include "session/panel_session.h"
#include "ui/common/choice_rows.h"

// The page widget is the QObject parent, so this object is destroyed with the page.
RfRadioSubPage::RfRadioSubPage(PanelSession& session, QWidget& page) : QObject(&page), session_(session)
{
    QGridLayout* grid = AddSubPageGrid(&page);
    const QList<QRadioButton*> modulation = AddRadioRow(grid, 0, tr("Configuração da comunicação RF:"),
                                                        {{QStringLiteral("CfgModulacaoRF1"), QStringLiteral("OOK")},
                                                         {QStringLiteral("CfgModulacaoRF2"), QStringLiteral("FSK")}},
                                                        &page);
    const QList<QRadioButton*> crystal = AddRadioRow(
        grid, 1, tr("Configuração do cristal:"),
        {{QStringLiteral("CfgModulacaoRF3"), tr("30 MHz")}, {QStringLiteral("CfgModulacaoRF4"), tr("32 MHz")}}, &page);
    // Lines up the radio columns of the two rows.
    AlignRadioColumns({modulation, crystal});
    ook_ = modulation[0];
    fsk_ = modulation[1];
    crystal30_ = crystal[0];
    crystal32_ = crystal[1];
    // Takes the caption label from grid cell (1, 0), where AddRadioRow placed the crystal row's
    // caption, so that ShowCrystal can hide it together with the radios.
    crystalCaption_ = qobject_cast<QLabel*>(grid->itemAtPosition(1, 0)->widget());
    crystalCaption_->setObjectName(QStringLiteral("Label53"));
    controls_ << ook_ << fsk_ << crystal30_ << crystal32_;
    // All four radios start disabled; controls_ lets the owning tab enable them while editing.
    for (QWidget* control : controls_) control->setEnabled(false);
    // Only a panel that answers the long form has a crystal to choose.
    ShowCrystal(false);
}

void RfRadioSubPage::RequestRead()
{
    // A write must wait for the answer to tell the form.
    form_ = RfBlockForm::None;
    session_.ReadBlock(BlockByte(BlockId::RfCommunication));
}

void RfRadioSubPage::RequestWrite()
{
    // Nothing before the first answer: the form is not known yet.
    const std::optional<std::vector<std::uint8_t>> block = PackRfConfig({fsk_->isChecked(), crystal30_->isChecked()}, form_);
    // Nothing is sent when packing gives no bytes or an empty block.
    if (block && !block->empty()) session_.WriteBlock(*block);
}

void RfRadioSubPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<RfConfigAnswer> answer = UnpackRfConfig(payload, length);
    if (!answer) return;
    // Remembered so a later write packs in the same form the panel answered with.
    form_ = answer->form;
    (answer->config.fsk ? fsk_ : ook_)->setChecked(true);
    if (answer->form == RfBlockForm::Long) {
        ShowCrystal(true);
        (answer->config.crystal30MHz ? crystal30_ : crystal32_)->setChecked(true);
    } else {
        // The checked button stays, hidden.
        ShowCrystal(false);
    }
}

void RfRadioSubPage::ShowCrystal(bool visible)
{
    crystalCaption_->setVisible(visible);
    crystal30_->setVisible(visible);
    crystal32_->setVisible(visible);
}
