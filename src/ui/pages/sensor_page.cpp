/*
 * Edits the wired-sensors block: each sensor has a type choice, a three-way polarity, two rule
 * check boxes and a debounce in milliseconds. The sensors are split two per tab of a QTabWidget,
 * and sensors_ holds their controls in sensor order. How many sensors are range-checked and packed
 * depends on the session's model code through WiredSensorRecordCount. Fill shows as many records
 * as came back, up to the number of sensors on the page. ReadSensor and ShowSensor convert one
 * sensor's controls to and from a WiredSensor record.
 */
#include "ui/pages/sensor_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/panel/block_table.h"
#include "session/panel_session.h"
#include "ui/common/choice_controls.h"
#include "ui/common/field_layout.h"

namespace {

// Sensors per tab.
constexpr int kSensorsPerPage = 2;

}  // namespace

SensorPage::SensorPage(const PageSetup& setup, QWidget* parent)
    : SingleBlockPage(setup, BlockId::WiredSensors, parent)
{
    // Paging only: the buttons act on all six sensors whatever page shows.
    auto* notebook = new QTabWidget(this);
    notebook->setObjectName(QStringLiteral("AbasSensores"));
    Body()->addWidget(notebook, 1);
    // Integer division: six sensors at two per tab give three tabs.
    const int pageCount = static_cast<int>(kWiredSensorCount) / kSensorsPerPage;
    for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
        auto* page = new QWidget(notebook);
        auto* column = new QVBoxLayout(page);
        for (int slot = 0; slot < kSensorsPerPage; ++slot) {
            // Sensor numbers count from 1 across tabs: tab index 1, slot 0 gives sensor 3, stored
            // at sensors_[2].
            const int number = pageIndex * kSensorsPerPage + slot + 1;
            // A grid of its own per sensor, stacked in the tab's column.
            auto* grid = new QGridLayout;
            column->addLayout(grid);
            sensors_[static_cast<std::size_t>(number - 1)] = BuildSensor(number, page, grid);
        }
        column->addStretch(1);
        notebook->addTab(page, tr("Página %1").arg(pageIndex + 1));
    }
}

SensorPage::SensorControls SensorPage::BuildSensor(int number, QWidget* page, QGridLayout* grid)
{
    // The number text goes into both the captions and the object names of this sensor's controls.
    const QString n = QString::number(number);
    SensorControls sensor;

    AddLabel(grid, 0, 0, tr("Tipo sensor %1:").arg(n), page);
    sensor.type = Data(
        MakeChoiceCombo(QStringLiteral("TipoSensor%1").arg(n), ChoiceItems("ConfigChoices", kSensorTypeItems), page));
    grid->addWidget(sensor.type, 0, 1, 1, 2);

    // Each sensor's three buttons on a panel of their own: one group per sensor.
    AddLabel(grid, 1, 0, tr("Polaridade sensor %1:").arg(n), page);
    auto* polarity = new QWidget(page);
    auto* polarityRow = new QHBoxLayout(polarity);
    polarityRow->setContentsMargins(0, 0, 0, 0);
    // The object names end in T, F and A for low level, floating and high level.
    const QString prefix = QStringLiteral("CfgPolaridadeSensor%1_").arg(n);
    sensor.lowLevel = Data(MakeRadio(prefix + QLatin1Char('T'), tr("Nível baixo"), polarity));
    sensor.floating = Data(MakeRadio(prefix + QLatin1Char('F'), tr("Flutuante"), polarity));
    sensor.highLevel = Data(MakeRadio(prefix + QLatin1Char('A'), tr("Nível alto"), polarity));
    for (QRadioButton* radio : {sensor.lowLevel, sensor.floating, sensor.highLevel}) polarityRow->addWidget(radio);
    polarityRow->addStretch(1);
    grid->addWidget(polarity, 1, 1, 1, 2);

    AddLabel(grid, 2, 0, tr("Regra sensor %1:").arg(n), page);
    sensor.firstRule = Data(MakeCheck(QStringLiteral("RegraSensor%1_1").arg(n),
                                      tr("Enviar mensagem quando detectar violação e restaure"), page));
    sensor.secondRule =
        Data(MakeCheck(QStringLiteral("RegraSensor%1_2").arg(n), tr("Detectar violação quando central armada"), page));
    grid->addWidget(sensor.firstRule, 2, 1, 1, 2);
    grid->addWidget(sensor.secondRule, 3, 1, 1, 2);

    sensor.debounce =
        Data(AddEditRow(grid, 4, QStringLiteral("DebSensor%1").arg(n), tr("Debounce:"), tr("(milisegundos)"), 0, page));
    sensor.debounce->setToolTip(
        tr("Tempo de debounce do sensor, sendo em milisegundos (1000 milisegundos é igual a 1 segundo)."));
    // Column 2 takes the spare width, so the controls spanning columns 1 and 2 widen with the tab.
    grid->setColumnStretch(2, 1);
    return sensor;
}

WiredSensor SensorPage::ReadSensor(const SensorControls& sensor) const
{
    WiredSensor values;
    // The combo's selection index is stored as the type.
    values.typeIndex = ChoiceIndex(sensor.type);
    // Only the low-level and floating states are passed; the high-level button is not read here,
    // and PolarityOfButtons decides the polarity from the other two.
    values.polarity = PolarityOfButtons(sensor.lowLevel->isChecked(), sensor.floating->isChecked());
    values.firstRule = sensor.firstRule->isChecked();
    values.secondRule = sensor.secondRule->isChecked();
    values.debounceMs = ToInteger(sensor.debounce);
    return values;
}

std::vector<RangedField> SensorPage::RangedFields() const
{
    std::vector<RangedField> fields;
    // Sensors past the model's record count get no range check.
    const std::size_t count = WiredSensorRecordCount(Session().ModelCode());
    for (std::size_t i = 0; i < count; ++i) fields.push_back({sensors_[i].debounce, NumericField::SensorDebounce});
    return fields;
}

std::optional<std::vector<std::uint8_t>> SensorPage::Pack()
{
    // Only the sensors the panel takes are read: a bad debounce on a sensor
    // that is not sent stops nothing.
    const std::size_t count = WiredSensorRecordCount(Session().ModelCode());
    // One record per sensor the model takes, in sensor order, from sensors_[0] upward.
    std::vector<WiredSensor> values;
    for (std::size_t i = 0; i < count; ++i) values.push_back(ReadSensor(sensors_[i]));
    return PackWiredSensors(values);
}

void SensorPage::ShowSensor(const SensorControls& controls, const WiredSensor& sensor)
{
    // The type is shown by index, in the same item order that ChoiceIndex reads back.
    controls.type->setCurrentIndex(sensor.typeIndex);
    // The switch has no default: any other polarity value checks no button and leaves the three as
    // they were.
    switch (sensor.polarity) {
    case SensorPolarity::LowLevel: controls.lowLevel->setChecked(true); break;
    case SensorPolarity::Floating: controls.floating->setChecked(true); break;
    case SensorPolarity::HighLevel: controls.highLevel->setChecked(true); break;
    }
    controls.firstRule->setChecked(sensor.firstRule);
    controls.secondRule->setChecked(sensor.secondRule);
    ShowNumber(controls.debounce, sensor.debounceMs);
}

void SensorPage::Fill(const std::uint8_t* payload, std::size_t length)
{
    // A rejected payload leaves every sensor as it was.
    const std::optional<std::vector<WiredSensor>> sensors = UnpackWiredSensors(payload, length);
    if (!sensors) return;
    // A four-record answer leaves sensors 5 and 6 as they were.
    for (std::size_t i = 0; i < sensors->size() && i < sensors_.size(); ++i) ShowSensor(sensors_[i], (*sensors)[i]);
}
