/*
 * Builds three single-block network tabs: server IP addresses and ports, the polling intervals and
 * the Wifi network. Each page reads its controls into a core struct and packs it, and fills them
 * back from the decoded answer. RangedFields lists the numeric edits to range-check, and Validate
 * adds the rules of each page. Wifi text crosses the boundary in the CP1252 code page, through the
 * two local helpers.
 */
#include "ui/pages/network_pages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/config/cp1252.h"
#include "core/config/network_blocks.h"
#include "core/panel/block_table.h"
#include "ui/common/choice_rows.h"
#include "ui/common/dialogs.h"
#include "ui/common/field_layout.h"

namespace {

// Made when it is said, after the program chose its language.
QString EmptyField() { return QCoreApplication::translate("NetworkPages", "Campo vazio."); }

// Decodes each CP1252 byte to a code point, then builds the QString from those UCS-4 values.
QString FromCp1252(const std::vector<std::uint8_t>& bytes)
{
    const std::u32string text = DecodeCp1252(bytes.data(), bytes.size());
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Produces exactly one byte per code point, so a name of n characters packs to n bytes.
std::vector<std::uint8_t> ToCp1252(const QString& text)
{
    // toUcs4 joins surrogate pairs into single code points, so a character outside the BMP becomes
    // one '?', not two.
    const QList<uint> ucs4 = text.toUcs4();
    // The edits refuse what the code page cannot carry; anything that still
    // slips through (set from code) is sent as '?', never dropped.
    std::vector<std::uint8_t> bytes;
    // For example 'é' (U+00E9) becomes 0xE9, and a character outside the code page becomes '?'.
    for (uint c : ucs4) bytes.push_back(Cp1252Byte(static_cast<char32_t>(c)).value_or('?'));
    return bytes;
}

}  // namespace

// ---- Tab 1: "Número IP e Porta" ----------------------------------------------

IpPortsPage::IpPortsPage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::IpAddressesAndPorts, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    // Four servers, one per row: a caption, four octet edits in columns 1 to 4, then a port
    // caption and edit in columns 5 and 6.
    for (int row = 0; row < 4; ++row) {
        const QString number = QString::number(row + 1);
        AddLabel(grid, row, 0, tr("Numero IP %1:").arg(number), this);
        for (int octet = 0; octet < 4; ++octet) {
            // Object names use the 1-based server and the 0-based octet: server 1, octet 2 is
            // "EndIp01_2".
            octets_[row][octet] = Data(MakeEdit(QStringLiteral("EndIp0%1_%2").arg(number).arg(octet), 3, this));
            grid->addWidget(octets_[row][octet], row, 1 + octet);
        }
        AddLabel(grid, row, 5, tr("Numero Porta %1:").arg(number), this);
        // Five characters fit the largest port, 65535.
        ports_[row] = Data(MakeEdit(QStringLiteral("PortaIp0%1").arg(number), 5, this));
        grid->addWidget(ports_[row], row, 6);
    }
    auto* copy = new QPushButton(tr("Copiar"), this);
    copy->setObjectName(QStringLiteral("Button3"));
    connect(copy, &QPushButton::clicked, this, &IpPortsPage::Button3Click);
    // The copy button sits at the end of the first row, beside the server it copies from.
    grid->addWidget(copy, 0, 7);
}

// A private address does not block the write. The user is asked, and their answer becomes the
// result.
bool IpPortsPage::Validate()
{
    const bool privateAddress = HasPrivateAddress(
        [this](std::size_t row, std::size_t octet) { return ToInteger(octets_[row][octet]); });
    // Public addresses are accepted without a question.
    if (!privateAddress) return true;
    return PageDialogs().Question(this, tr("Atenção"),
                                  tr("Endereço IP não válido para internet. Deseja gravar mesmo assim?"));
}

std::vector<RangedField> IpPortsPage::RangedFields() const
{
    std::vector<RangedField> fields;
    for (std::size_t row = 0; row < kServerCount; ++row) {
        // For each server the four octets are listed first, then its port, each with its own range
        // rule.
        for (QLineEdit* octet : octets_[row]) fields.push_back({octet, NumericField::ServerOctet});
        fields.push_back({ports_[row], NumericField::ServerPort});
    }
    return fields;
}

std::optional<std::vector<std::uint8_t>> IpPortsPage::Pack()
{
    ServerAddresses servers;
    for (std::size_t row = 0; row < kServerCount; ++row) {
        // Edits are read row by row into the same server order that Fill uses.
        for (std::size_t octet = 0; octet < 4; ++octet) servers[row].octets[octet] = ToInteger(octets_[row][octet]);
        servers[row].port = ToInteger(ports_[row]);
    }
    return PackServerAddresses(servers);
}

void IpPortsPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<ServerAddresses> servers = UnpackServerAddresses(payload, length);
    // An answer that does not decode changes no field.
    if (!servers) return;
    for (std::size_t row = 0; row < kServerCount; ++row) {
        for (std::size_t octet = 0; octet < 4; ++octet) ShowNumber(octets_[row][octet], (*servers)[row].octets[octet]);
        ShowNumber(ports_[row], (*servers)[row].port);
    }
}

// Copies server 1 into servers 2 and up; row 0 is the source, so the loop starts at 1.
void IpPortsPage::Button3Click()
{
    for (std::size_t row = 1; row < kServerCount; ++row) {
        for (std::size_t octet = 0; octet < 4; ++octet) octets_[row][octet]->setText(octets_[0][octet]->text());
        ports_[row]->setText(ports_[0]->text());
    }
}

// ---- Tab 2: "Intervalo de polling" ---------------------------------------------

PollingPage::PollingPage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::PollingInterval, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    // Both intervals share the same 30 to 65535 second hint, but only the first edit is limited to
    // five characters.
    const QString hint = tr("(em segundos - de 30 até 65535)");
    interval_ = Data(AddEditRow(grid, 0, QStringLiteral("CfgTimerMsgPolling"), tr("Intervalo de envio msg polling:"),
                                hint, 5, this));
    // Stored in a member, like interval_, because RangedFields, Pack and Fill all need it.
    reduced_ = Data(AddEditRow(grid, 1, QStringLiteral("CfgTimerMsgPollingReduzido"),
                               tr("Intervalo de envio msg polling reduzido:"), hint, 0, this));
}

std::vector<RangedField> PollingPage::RangedFields() const
{
    return {{interval_, NumericField::PollingInterval}, {reduced_, NumericField::ReducedPollingInterval}};
}

std::optional<std::vector<std::uint8_t>> PollingPage::Pack()
{
    return PackPollingIntervals({ToInteger(interval_), ToInteger(reduced_)});
}

void PollingPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const std::optional<PollingIntervals> intervals = UnpackPollingIntervals(payload, length);
    if (!intervals) return;
    ShowNumber(interval_, intervals->interval);
    ShowNumber(reduced_, intervals->reduced);
}

// ---- Tab 3: "Wifi" ---------------------------------------------------------------

WifiPage::WifiPage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::WifiNetwork, parent)
{
    QGridLayout* grid = AddPageGrid(Body());
    const QString hint = tr("(até 39 caracteres)");
    // Both fields are limited by the same length constant used on the packing side.
    const int limit = static_cast<int>(kMaxWifiTextLength);
    ssid_ = Data(AddEditRow(grid, 0, QStringLiteral("CfgSsidRedeWifi"), tr("Nome da rede (SSID):"), hint, limit, this));
    password_ = Data(AddEditRow(grid, 1, QStringLiteral("CfgSenhaRedeWifi"), tr("Senha da rede:"), hint, limit, this));
    // The validators keep out characters CP1252 cannot hold, so ToCp1252 seldom has to fall back
    // to '?'.
    ssid_->setValidator(MakeCp1252Validator(ssid_));
    password_->setValidator(MakeCp1252Validator(password_));
}

bool WifiPage::Validate()
{
    // Both empty is a valid network setting: "no network".
    if (ssid_->text().isEmpty() && password_->text().isEmpty()) return true;
    // When only one field is empty, the SSID is reported first. Fail receives the empty edit so
    // the error points at it.
    if (ssid_->text().isEmpty()) {
        Fail(ssid_, EmptyField());
        return false;
    }
    if (password_->text().isEmpty()) {
        Fail(password_, EmptyField());
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> WifiPage::Pack()
{
    // Both texts are converted to CP1252 bytes before packing.
    return PackWifiNetwork({ToCp1252(ssid_->text()), ToCp1252(password_->text())});
}

void WifiPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    const WifiAnswer answer = UnpackWifiNetwork(payload, length);
    // The name and the password are set independently; a part missing from the answer leaves its
    // edit as it was.
    if (answer.name) ssid_->setText(FromCp1252(*answer.name));
    if (answer.password) password_->setText(FromCp1252(*answer.password));
}
