#pragma once
// The package-items rules live with charging, the folder the receivable update and the cash
// assessment both build on; this window's code keeps calling them by their old names.

#include "charging/PackageItems.h"

namespace receivables {

using charging::Check_If_Package;
using charging::emptyPackageItems;
using charging::IsPackageRevenue;
using charging::PackageItemColumn;
using charging::PackageItemRow;
using charging::PackageItemRows;
using charging::Remove_PackageItems;
using enum charging::PackageItemColumn;

} // namespace receivables
