#include "links/URLHandler.h"
