// The download wizard of a set: the wizard frame with its filter, station and services steps.
#ifndef ORVALIS_DOWNLOADWIZARD_H
#define ORVALIS_DOWNLOADWIZARD_H

class QWidget;
class WebServiceSet;
class WebServiceSetupWidget;

// Adds the steps to a new wizard: the filter step when the set has filter lists, then the station
// list and the services step, all sharing the wizard's hand-over containers.
void addDownloadPages(WebServiceSetupWidget* wizard);

// A new top-level wizard with its steps, destroyed when it closes.
WebServiceSetupWidget* createDownloadWizard(WebServiceSet* set, QWidget* mainWidget);

#endif // ORVALIS_DOWNLOADWIZARD_H
