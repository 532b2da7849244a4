/*
 * Builds the configuration tabs from CreateConfigPages, re-emits the RF tab's status and enrolment
 * signals as the notebook's own, and passes each identification's model to every tab. Block
 * answers and RF records mark the tabs as holding values. A later identification with a different
 * serial then clears them and says why.
 */
#include "ui/main/config_notebook.h"

#include "core/panel/device_identity.h"
#include "session/panel_session.h"
#include "ui/common/tab_pager.h"
#include "ui/pages/config_page.h"
#include "ui/pages/config_pages.h"
#include "ui/pages/rf_sensors_page.h"

ConfigNotebook::ConfigNotebook(PanelSession& session, Dialogs& dialogs, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("PageControlPrincipal"));
    pages_ = CreateConfigPages(session, dialogs, this);
    for (ConfigPage* page : pages_) {
        if (auto* rf = qobject_cast<RfSensorsPage*>(page)) {
            connect(rf, &RfSensorsPage::StatusText, this, &ConfigNotebook::StatusText);
            connect(rf, &RfSensorsPage::EnrolmentRequested, this, &ConfigNotebook::EnrolmentRequested);
        }
        addTab(page, page->Caption());
    }
    setCurrentIndex(0);
    new TabPager(*this);

    connect(&session, &PanelSession::Identified, this, [this](const Identification& identity) {
        FollowPanel(identity.serial);
        for (ConfigPage* page : pages_) page->OnModelIdentified(identity.model);
    });
    // Any block answer or RF record sets the flag, whichever tab asked for it.
    connect(&session, &PanelSession::BlockRead, this, [this] { holdsValues_ = true; });
    connect(&session, &PanelSession::RfRecordReceived, this, [this] { holdsValues_ = true; });
}

void ConfigNotebook::FollowPanel(std::uint32_t serial)
{
    // With no earlier serial the panel counts as the same, so the first identification never
    // clears anything.
    const bool another = serial_ && *serial_ != serial;
    serial_ = serial;
    if (!another || !holdsValues_) return;
    holdsValues_ = false;
    for (ConfigPage* page : pages_) page->ClearOtherPanelValues();
    emit ValuesCleared(tr("Outra central conectada (serial %1): os campos foram limpos.").arg(serial));
}
