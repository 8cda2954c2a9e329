#include "combat/CamAndWeapAnims.h"
