// The hydrological web service's base address: the one setting of the program.
#ifndef ORVALIS_SERVICEADDRESS_H
#define ORVALIS_SERVICEADDRESS_H

#include <QString>

#include <string>

// The build default, unless ORVALIS_SERVICE_URL or setServiceBaseAddress says otherwise.
std::string serviceBaseAddress();

// http or https with a host; a trailing "/" removed. Empty when the text is not such an address.
QString normalizedServiceAddress(const QString& text);

// Overrides the address for this process; false (nothing changed) for an invalid address.
bool setServiceBaseAddress(const QString& address);

QString defaultServiceBaseAddress();

#endif // ORVALIS_SERVICEADDRESS_H
