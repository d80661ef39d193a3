#pragma once

namespace zenth {

/// Gives the playtest driver what it needs of the menu: the field `panel` (the type of the top panel) and the
/// command `level ID`, which enters a level from the home screen as its entry button would, without locks or
/// cost. The menu registers when it loads its screens, so that the driver's own tests start without them.
void RegisterLevelPlaytest();

}  // namespace zenth
