#pragma once

#include <QPixmap>

#include "model/Vocabulary.h"

// The sex symbols of the person window and the person dialog, 31 x 33 pixels.
QPixmap SexSymbol(TSexCode Sex);
