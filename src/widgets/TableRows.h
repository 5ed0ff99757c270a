// Rows of a table as high as their text needs, rather than the style's taller default: the
// results list and the series view's tables show more of them in a laptop's window.
#ifndef ORVALIS_TABLEROWS_H
#define ORVALIS_TABLEROWS_H

class QTableView;

void fitRowsToText(QTableView* table);

#endif // ORVALIS_TABLEROWS_H
