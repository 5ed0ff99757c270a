/*
 * Puts a set's wizard together. The frame is made first, because the pages take their parent, the
 * chosen filter values and the selected stations from it.
 */
#include "download/DownloadWizard.h"

#include "app/Translation.h"
#include "app/ViewKeys.h"
#include "download/ListStationsWidget.h"
#include "download/ServicesWidget.h"
#include "model/WebServiceSet.h"
#include "wizard/WebServiceSetFilterWidget.h"
#include "wizard/WebServiceSetupWidget.h"

void addDownloadPages(WebServiceSetupWidget* wizard) {
    WebServiceSet* set = wizard->set();
    // A set without list inputs has nothing to filter by, so its wizard starts at the station
    // list. That page still gets the filter values, and falls back to the set's defaults for a
    // parameter it does not find there.
    if (!set->listInputs().empty()) {
        wizard->addPage(new WebServiceSetFilterWidget(set, wizard->filterValues(), wizard),
                        translate(view::CONTEXT, view::WEB_SERVICE_SETUP_FILTER_STEP_TITLE));
    }
    wizard->addPage(new ListStationsWidget(set, wizard->selectedStations(), wizard->filterValues(), wizard),
                    translate(view::CONTEXT, view::WEB_SERVICE_SETUP_LIST_STEP_TITLE));
    wizard->addPage(new ServicesWidget(set, wizard->selectedStations(), wizard),
                    translate(view::CONTEXT, view::WEB_SERVICE_SETUP_SERVICES_STEP_TITLE));
}

WebServiceSetupWidget* createDownloadWizard(WebServiceSet* set, QWidget* mainWidget) {
    auto* wizard = new WebServiceSetupWidget(set, mainWidget);
    addDownloadPages(wizard);
    return wizard;
}
