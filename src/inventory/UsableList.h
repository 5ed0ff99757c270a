// The stations that pass the usable filter, for a spreadsheet or a map.
#ifndef ORVALIS_USABLELIST_H
#define ORVALIS_USABLELIST_H

#include "inventory/FolderInventory.h"

#include <QByteArray>

#include <vector>

// CSV with the header "code,name,first_day,last_day,complete_years,missing_share": the first and last
// day with a value (ISO dates), the complete years under `criteria`, and the share of the days from
// the first to the last day without a value (four decimals). One row per readable entry, in order.
QByteArray usableListCsv(const std::vector<const InventoryEntry*>& entries, const UsableCriteria& criteria);

// A GeoJSON FeatureCollection of the same: a Point [longitude, latitude] where the folder's record
// knows the station's place, a null geometry elsewhere; the columns as properties.
QByteArray usableListGeoJson(const std::vector<const InventoryEntry*>& entries,
                             const UsableCriteria& criteria);

#endif // ORVALIS_USABLELIST_H
