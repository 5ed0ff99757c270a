// What a series holds; a series file does not say it, its download or the user does.
#ifndef ORVALIS_SERIESKIND_H
#define ORVALIS_SERIESKIND_H

enum class SeriesKind { Rainfall, Flow };

#endif // ORVALIS_SERIESKIND_H
