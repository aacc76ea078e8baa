// Planted for the layering check: a platform file that includes an app header.
// Compiled against the platform library, it must be refused.
#include "app/AppRegistration.h"
