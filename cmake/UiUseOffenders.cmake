# The files of the widget library that name the profile store's functions,
# the transport or a report builder's or reader's namespace today
# (CheckUiIncludes.cmake), "<file relative to src/>:<name>". The list only
# shrinks: as a page's device work moves into the core, its entries go; none
# is ever added.
set(tavrin_ui_use_offenders
)
