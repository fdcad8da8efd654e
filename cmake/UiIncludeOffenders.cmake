# The files of the widget library that include the transport, a report
# builder or reader, or the profile store today (CheckUiIncludes.cmake),
# "<file relative to src/>:<header>". The list only shrinks: as a page's
# device work moves into the core, its entries go; none is ever added.
set(tavrin_ui_include_offenders
)
