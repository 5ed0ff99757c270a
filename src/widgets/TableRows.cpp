/*
 * Sets the default row height from the table's font, plus 6 pixels.
 */
#include "widgets/TableRows.h"

#include <QHeaderView>
#include <QTableView>

void fitRowsToText(QTableView* table) {
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
}
