<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ListStationsWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>m_label_select_all</source>
        <translation>m_label_select_all</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>SERVICES_VEZ</name>
    <message>
        <source>VEZ_SET_NAME</source>
        <translation>Daily rainfall</translation>
    </message>
    <message>
        <source>VEZ_SET_DESCRIPTION</source>
        <translation>Daily rainfall series of rain gauge stations from the hydrological web service</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE</source>
        <translation>Basin and river</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_STATES_TITLE</source>
        <translation>State and municipality</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_ENTITIES_TITLE</source>
        <translation>Operating agency</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_NAME</source>
        <translation>Basins</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_FORM_NAME</source>
        <translation>Basin</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_NAME</source>
        <translation>Sub-basins</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_FORM_NAME</source>
        <translation>Sub-basin</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_NAME</source>
        <translation>Rivers</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_FORM_NAME</source>
        <translation>River</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_NAME</source>
        <translation>States</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_FORM_NAME</source>
        <translation>State</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_NAME</source>
        <translation>Municipalities</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_FORM_NAME</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_NAME</source>
        <translation>Operating agencies</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_FORM_NAME</source>
        <translation>Agency</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_NAME</source>
        <translation>Rain gauge stations</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CODE</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_RAINFALL_NAME</source>
        <translation>Daily rainfall series</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_RAINFALL_DESCRIPTION</source>
        <translation>Daily rainfall totals of the ticked stations for the chosen months</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_NAME</source>
        <translation>Daily flow series</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_DESCRIPTION</source>
        <translation>Daily mean river flow of the ticked stations for the chosen months</translation>
    </message>
    <message>
        <source>INITIAL_DATE</source>
        <translation>Start month</translation>
    </message>
    <message>
        <source>FINAL_DATE</source>
        <translation>End month</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_RIVER</source>
        <translation>River</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_STATE</source>
        <translation>State</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CITY</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_OPERATOR</source>
        <translation>Agency</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_LATITUDE</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_LONGITUDE</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_ALTITUDE</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_DRAINAGE_AREA</source>
        <translation>Drainage area (km²)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_ALL</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_ALL</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_ALL</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>OUTPUT_LEVEL_DEFAULT</source>
        <translation>Default: raw values</translation>
    </message>
</context>
<context>
    <name>SERVICES_VEZ_FLOW</name>
    <message>
        <source>VEZ_SET_NAME</source>
        <translation>Daily flow</translation>
    </message>
    <message>
        <source>VEZ_SET_DESCRIPTION</source>
        <translation>Daily river flow series of stream gauging stations from the hydrological web service</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE</source>
        <translation>Basin and river</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_STATES_TITLE</source>
        <translation>State and municipality</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_ENTITIES_TITLE</source>
        <translation>Operating agency</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_NAME</source>
        <translation>Basins</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_FORM_NAME</source>
        <translation>Basin</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_NAME</source>
        <translation>Sub-basins</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_FORM_NAME</source>
        <translation>Sub-basin</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_NAME</source>
        <translation>Rivers</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_FORM_NAME</source>
        <translation>River</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_NAME</source>
        <translation>States</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_FORM_NAME</source>
        <translation>State</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_NAME</source>
        <translation>Municipalities</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_FORM_NAME</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_NAME</source>
        <translation>Operating agencies</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_FORM_NAME</source>
        <translation>Agency</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_NAME</source>
        <translation>Stream gauging stations</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CODE</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_NAME</source>
        <translation>Daily flow series</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_DESCRIPTION</source>
        <translation>Daily mean river flow of the ticked stations for the chosen months</translation>
    </message>
    <message>
        <source>INITIAL_DATE</source>
        <translation>Start month</translation>
    </message>
    <message>
        <source>FINAL_DATE</source>
        <translation>End month</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_RIVER</source>
        <translation>River</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_STATE</source>
        <translation>State</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CITY</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_OPERATOR</source>
        <translation>Agency</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_LATITUDE</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_LONGITUDE</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_ALTITUDE</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_DRAINAGE_AREA</source>
        <translation>Drainage area (km²)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_ALL</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_ALL</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_ALL</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>OUTPUT_LEVEL_DEFAULT</source>
        <translation>Default: every row as sent</translation>
    </message>
</context>
<context>
    <name>SeriesViewWindow</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
    <message>
        <source>GroupBox</source>
        <translation>GroupBox</translation>
    </message>
</context>
<context>
    <name>ServicesWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Output folder:</translation>
    </message>
    <message>
        <source>Request Series</source>
        <translation>Request Series</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Retry failed</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
</context>
<context>
    <name>VIEW</name>
    <message>
        <source>VIEW_MAIN_WIDGET_WINDOW_TITLE</source>
        <translation>Orvalis: Web Services</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_WEB_SERVICES_LIST_LABEL</source>
        <translation>Available web services</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_ABOUT_TOOLTIP</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_CONFIG_TOOLTIP</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_REFRESH_TOOLTIP</source>
        <translation>Refresh the list of web services</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_TITLE</source>
        <translation>About Orvalis: Web Services</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_TEXT</source>
        <translation>Orvalis: Web Services downloads daily rainfall and river flow series of monitoring stations from the hydrological web service and saves each series as a text file with the extension .srs</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_QT_VERSION</source>
        <translation>Qt version</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_SERVICE_ADDRESS</source>
        <translation>Service address</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_LICENSE</source>
        <translation>License (free software, no warranty)</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_TITLE</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_SERVICE_ADDRESS_LABEL</source>
        <translation>Service address</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_SESSION_NOTE</source>
        <translation>Unless remembered, the address applies until the program is closed; ORVALIS_SERVICE_URL, when set, wins at start-up</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_INVALID_ADDRESS</source>
        <translation>Enter an address that begins with http:// or https:// followed by a host name</translation>
    </message>
    <message>
        <source>BUTTON_BACK</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>BUTTON_NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>BUTTON_CONCLUDE</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>BUTTON_HOME_TOOLTIP</source>
        <translation>Back to the list of web services</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_FILTER_STEP_TITLE</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_LIST_STEP_TITLE</source>
        <translation>Stations</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_SERVICES_STEP_TITLE</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LINK_SELECT_ALL</source>
        <translation>Tick all</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LINK_UNSELECT_ALL</source>
        <translation>Untick all</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_BUTTON</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_HINT</source>
        <translation>Click a station to tick or untick it. Shift+drag ticks the stations in an area; Ctrl+Shift+drag unticks them</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_MAP_NO_PLACE</source>
        <translation>
            <numerusform>%n station has no coordinates</numerusform>
            <numerusform>%n stations have no coordinates</numerusform>
        </translation>
    </message>
    <message>
        <source>LIST_STATIONS_LOADING_ACTION</source>
        <translation>Loading stations</translation>
    </message>
    <message>
        <source>LIST_STATIONS_NO_REGISTERS_FOUND_ACTION</source>
        <translation>No stations found for the chosen filters</translation>
    </message>
    <message>
        <source>SERVICES_FORM_DESCRIPTION</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>SERVICES_FORM_OUTPUT_PATH_LABEL</source>
        <translation>Output folder</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_SELECT_FOLDER_TOOLTIP</source>
        <translation>Choose the folder for the series files</translation>
    </message>
    <message>
        <source>SERVICES_OPEN_PATH_DIALOG_TEXT</source>
        <translation>Choose output folder</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_REQUEST_TEXT</source>
        <translation>Request Series</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_WAITING</source>
        <translation>Waiting for request</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_REQUESTING_AND_PARSING</source>
        <translation>Requesting and reading series</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_NO_DATA_FOUND</source>
        <translation>No data found</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_CONCLUDED</source>
        <translation>Series files saved</translation>
    </message>
    <message>
        <source>FAILURE_HTTP_STATUS</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>FAILURE_CONNECTION_REFUSED</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>FAILURE_SERVICE_UNREACHABLE</source>
        <translation>service unreachable</translation>
    </message>
    <message>
        <source>FAILURE_CONNECTION_CLOSED</source>
        <translation>connection closed</translation>
    </message>
    <message>
        <source>FAILURE_NETWORK</source>
        <translation>network error: %1</translation>
    </message>
    <message>
        <source>FAILURE_TIMEOUT</source>
        <translation>timeout</translation>
    </message>
    <message>
        <source>FAILURE_TOO_LARGE</source>
        <translation>answer too large</translation>
    </message>
    <message>
        <source>FAILURE_UNREADABLE</source>
        <translation>unreadable answer</translation>
    </message>
    <message>
        <source>FAILURE_UNUSABLE_CODE</source>
        <translation>unusable station code</translation>
    </message>
    <message>
        <source>FAILURE_CANNOT_WRITE</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_RAINFALL</source>
        <translation>Rainfall</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_FLOW</source>
        <translation>Flow</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_LABEL</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_WHOLE_SERIES</source>
        <translation>Whole series</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_EXPORT_PLOT</source>
        <translation>Export plot</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_EXPORT_VALUES</source>
        <translation>Export values</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_COPY_TABLE</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HINT</source>
        <translation>Mouse wheel: zoom · drag: move · double-click: whole series</translation>
    </message>
    <message>
        <source>SERIES_VIEW_NO_VALUE</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_LABEL</source>
        <translation>Days with a value per year</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_TOOLTIP</source>
        <translation>%1: %2 % of the days have a value (%3 of %4)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_SUMMARY_TITLE</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIRST_DAY</source>
        <translation>First day</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LAST_DAY</source>
        <translation>Last day</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_WITH_VALUE</source>
        <translation>Days with a value</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_OF</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_MISSING</source>
        <translation>Days without a value</translation>
    </message>
    <message>
        <source>SERIES_VIEW_MAXIMUM</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>SERIES_VIEW_VALUE_ON_DATE</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_YEAR</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_DAYS</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MISSING</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_TOTAL</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MEAN</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MINIMUM</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MAXIMUM</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>SERIES_VIEW_EXPORT_PLOT_DIALOG</source>
        <translation>Export the plot</translation>
    </message>
    <message>
        <source>SERIES_VIEW_EXPORT_VALUES_DIALOG</source>
        <translation>Export the values</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_SVG</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>SERIES_VIEW_SAVED</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_NOT_SAVED</source>
        <translation>Could not save %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_TABLE_COPIED</source>
        <translation>Table copied to the clipboard</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_CANNOT_OPEN</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_TOO_LARGE</source>
        <translation>%1 is too large for a series file</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_BAD_DATE</source>
        <translation>%1, line %2: does not start with a date dd/MM/yyyy</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_BAD_VALUE</source>
        <translation>%1, line %2: the value is missing or not a number</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_DUPLICATE_DATE</source>
        <translation>%1, line %2: the same date as line %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_NO_VALUES</source>
        <translation>%1 holds no dated values</translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_SAVED</source>
        <translation>
            <numerusform>%n saved</numerusform>
            <numerusform>%n saved</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_NO_DATA</source>
        <translation>
            <numerusform>%n without data</numerusform>
            <numerusform>%n without data</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_FAILED</source>
        <translation>
            <numerusform>%n failed</numerusform>
            <numerusform>%n failed</numerusform>
        </translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RESULTS</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RESULTS_TOOLTIP</source>
        <translation>Show or hide what became of each station</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RETRY_FAILED</source>
        <translation>Retry failed</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_OPEN_FOLDER</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_OUTCOME</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_DAYS</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_FIRST</source>
        <translation>First day</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_LAST</source>
        <translation>Last day</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_REASON</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_WAITING</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_SAVED</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_NO_DATA</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_FAILED</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_SKIPPED</source>
        <translation>already there</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_VIEW_HINT</source>
        <translation>Double-click to see the series</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_REMEMBER_ADDRESS</source>
        <translation>Remember this address</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LOAD_FAILED_ACTION</source>
        <translation>Could not load the stations</translation>
    </message>
    <message>
        <source>LIST_LOAD_FAILED_ACTION</source>
        <translation>Could not load the list</translation>
    </message>
    <message>
        <source>LIST_RETRY_LINK</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>LIST_RETRY_TOOLTIP</source>
        <translation>Click to try again</translation>
    </message>
    <message>
        <source>LIST_RETRY_CHECK_TOOLTIP</source>
        <translation>Tick the group to try again</translation>
    </message>
    <message>
        <source>FAILURE_NOT_SENT</source>
        <translation>the request could not be made</translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATIONS_IN_RECORD</source>
        <translation>
            <numerusform>%n station in the folder&apos;s record</numerusform>
            <numerusform>%n stations in the folder&apos;s record</numerusform>
        </translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_UPDATE_FOLDER_TOOLTIP</source>
        <translation>Update a folder…</translation>
    </message>
    <message>
        <source>UPDATE_WINDOW_TITLE</source>
        <translation>Update a folder</translation>
    </message>
    <message>
        <source>UPDATE_OPEN_FOLDER_DIALOG_TEXT</source>
        <translation>Choose a folder of downloaded series</translation>
    </message>
    <message>
        <source>UPDATE_FORM_FOLDER_LABEL</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>UPDATE_RECORD_UNREADABLE</source>
        <translation>The folder&apos;s record of downloads cannot be read and counts as empty</translation>
    </message>
    <message>
        <source>UPDATE_NO_RECORD</source>
        <translation>This folder holds no record of downloads: download into it first</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_START</source>
        <translation>Update</translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATUS_COUNT_UPDATED</source>
        <translation>
            <numerusform>%n updated</numerusform>
            <numerusform>%n updated</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATUS_COUNT_UNCHANGED</source>
        <translation>
            <numerusform>%n unchanged</numerusform>
            <numerusform>%n unchanged</numerusform>
        </translation>
    </message>
    <message>
        <source>UPDATE_RESULT_UPDATED</source>
        <translation>updated</translation>
    </message>
    <message>
        <source>UPDATE_RESULT_UNCHANGED</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_ADDED</source>
        <translation>Added</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_REVISED</source>
        <translation>Revised</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_REMOVED</source>
        <translation>Removed</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_RANGE</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MAXIMUM</source>
        <translation>maximum %1 on %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MINIMUM</source>
        <translation>minimum %1</translation>
    </message>
    <message>
        <source>SERVICES_DATES_REVERSED</source>
        <translation>The start month lies after the end month</translation>
    </message>
    <message>
        <source>SERVICES_FOLDER_NOT_WRITABLE</source>
        <translation>No files can be written into %1: %2. Choose another folder</translation>
    </message>
    <message>
        <source>SERVICES_OPEN_FOLDER_FAILED</source>
        <translation>No program could show the folder. Its path</translation>
    </message>
    <message>
        <source>LIST_STATIONS_SEARCH_PLACEHOLDER</source>
        <translation>Search by code or name</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_COUNT_TICKED</source>
        <translation>
            <numerusform>%n ticked</numerusform>
            <numerusform>%n ticked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_COUNT_SHOWN</source>
        <translation>
            <numerusform>%n shown</numerusform>
            <numerusform>%n shown</numerusform>
        </translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_BUTTON</source>
        <translation>Export stations</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_SHOWN</source>
        <translation>Shown stations</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_TICKED</source>
        <translation>Ticked stations</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_TITLE</source>
        <translation>Export stations</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_CSV_FILTER</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_GEOJSON_FILTER</source>
        <translation>GeoJSON points</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_FAILED_ACTION</source>
        <translation>Cannot write</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_EXPORT_DONE_ACTION</source>
        <translation>
            <numerusform>%n station exported</numerusform>
            <numerusform>%n stations exported</numerusform>
        </translation>
    </message>
    <message>
        <source>FAILURE_UNKNOWN_REASON</source>
        <translation>reason unknown</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_TITLE</source>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_OPEN_BUTTON</source>
        <translation>Open a folder</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_OPEN_DIALOG</source>
        <translation>Folder of series files to open</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_AT_A_GLANCE</source>
        <translation>Folder at a glance</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_READING</source>
        <translation>Reading the series files…</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NO_FILES</source>
        <translation>This folder holds no .srs files.</translation>
    </message>
    <message numerus="yes">
        <source>FOLDER_VIEW_UNREADABLE</source>
        <translation>
            <numerusform>%n file could not be read:</numerusform>
            <numerusform>%n files could not be read:</numerusform>
        </translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FILTER_TITLE</source>
        <translation>Usable stations</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_MIN_YEARS</source>
        <translation>Complete years, at least</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_MAX_MISSING</source>
        <translation>Share of a year&apos;s days missing, at most</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FROM_YEAR</source>
        <translation>From</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_TO_YEAR</source>
        <translation>To</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FIRST_YEAR</source>
        <translation>first year</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LAST_YEAR</source>
        <translation>last year</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FILTER_HINT</source>
        <translation>A year is complete when at most this share of all its days (366 in a leap year) lacks a value; days not in the file lack one. A station is shown with at least this many complete years between the two years, both included.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COUNT</source>
        <translation>%1 of %2 stations</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_CODE</source>
        <translation>code</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_NAME</source>
        <translation>name</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_FIRST_YEAR</source>
        <translation>first year</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_LAST_YEAR</source>
        <translation>last year</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_COMPLETE_YEARS</source>
        <translation>complete years</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_EXPORT_LIST</source>
        <translation>Export list</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_EXPORT_NETCDF</source>
        <translation>Export NetCDF</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COMPARE</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COMPARE_HINT</source>
        <translation>Tick 2 to 12 stations to compare them (%1 ticked)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SAVED</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NOT_SAVED</source>
        <translation>Could not save %1</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_WRITING_NETCDF</source>
        <translation>Writing %1…</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_HINT</source>
        <translation>Tick stations to compare them · click a cell: the station&apos;s series · mouse wheel: zoom · drag: move · double-click: whole range</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_HOVER</source>
        <translation>%1, %2: %3 of the days with a value (%4 of %5)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_NONE</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_UNDER_HALF</source>
        <translation>under 50 % of the days</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_HALF</source>
        <translation>50 % or more</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_MOST</source>
        <translation>90 % or more</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_ALL</source>
        <translation>every day</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LIST_FILTER_CSV</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LIST_FILTER_GEOJSON</source>
        <translation>GeoJSON (*.geojson)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NETCDF_FILTER</source>
        <translation>NetCDF (*.nc)</translation>
    </message>
    <message>
        <source>COMPARE_TITLE</source>
        <translation>Compare: %1</translation>
    </message>
    <message>
        <source>COMPARE_HINT</source>
        <translation>Mouse wheel: zoom · drag: move · double-click: whole range</translation>
    </message>
    <message>
        <source>COMPARE_NO_VALUE</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>COMPARE_WHOLE</source>
        <translation>Whole range</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_PLOT</source>
        <translation>Export plot</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_TABLE</source>
        <translation>Export table</translation>
    </message>
    <message>
        <source>COMPARE_PLOT_FILTER</source>
        <translation>PNG image (*.png);;SVG image (*.svg)</translation>
    </message>
    <message>
        <source>COMPARE_TABLE_FILTER</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_TITLE</source>
        <translation>Folder in use</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_TEXT</source>
        <translation>Another download or update (%2) is using the folder %1. Try again when it has finished</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_TITLE</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_YEAR_START</source>
        <translation>Year starts in</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_THRESHOLD</source>
        <translation>Pale, hatched bars: periods with less than %1 of their days with a value</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MONTHLY</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_ANNUAL</source>
        <translation>Annual</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MAXIMA</source>
        <translation>Maxima</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_DURATION</source>
        <translation>Duration curve</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_LOW7</source>
        <translation>7-day low flows</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_END</source>
        <translation>End</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_DAYS</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_COVERAGE</source>
        <translation>Coverage</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_COMPLETE</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_RAINY_DAYS</source>
        <translation>Rainy days</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_LOW7</source>
        <translation>Lowest 7-day mean</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_PERCENT</source>
        <translation>Exceeded (% of time)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_VALUE</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_YES</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_NO</source>
        <translation>no</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_EXCEEDED</source>
        <translation>Time exceeded (%)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MARK</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_BUTTON_COPY</source>
        <translation>Copy as CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_BUTTON_EXPORT</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COPIED</source>
        <translation>Table copied as CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_EXPORT_DIALOG</source>
        <translation>Export figures as CSV</translation>
    </message>
    <message>
        <source>LIST_STATIONS_SEARCH_TOOLTIP</source>
        <translation>Search by code or name; case and accents do not matter</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_NOT_INSTALLED</source>
        <translation>The map is an optional part of the program and comes with the package orvalis-map</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_FAILED</source>
        <translation>The map (package orvalis-map) could not be loaded: %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_CONSISTED</source>
        <translation>Consisted</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_CONSISTED</source>
        <translation>%1 % of them consisted</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_RAW</source>
        <translation>raw</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_CONSISTED</source>
        <translation>consisted</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_UNKNOWN</source>
        <translation>level unknown</translation>
    </message>
    <message>
        <source>UPDATE_LEVEL_RECORDED</source>
        <translation>As each file was downloaded</translation>
    </message>
    <message>
        <source>UPDATE_FORM_REVISE_LABEL</source>
        <translation>Months to ask again</translation>
    </message>
    <message>
        <source>UPDATE_REVISE_TOOLTIP</source>
        <translation>How many months before each file&apos;s last month are asked again, to take up values the service has revised</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_CAPTION</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_RAW</source>
        <translation>Raw values</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_BEST</source>
        <translation>Consisted where available</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_CONSISTED</source>
        <translation>Consisted only</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_TOOLTIP</source>
        <translation>Raw values (level 1) are as measured; consisted values (level 2) have been checked and corrected by the operator and exist only for older months</translation>
    </message>
    <message>
        <source>SERIES_VIEW_CONSISTED_CAPTION</source>
        <translation>Consisted</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_NO_RECORD</source>
        <translation>unknown: no levels record</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_NO_RECORD_TOOLTIP</source>
        <translation>The level of each day is kept in %1 beside the file when a level is chosen for the download; a file downloaded with the set&apos;s default, or changed since, has no such record</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_SOME_UNKNOWN</source>
        <translation>level unknown for %1 of the %2 days with a value</translation>
    </message>
    <message>
        <source>SERIES_VIEW_CONSISTED_UNKNOWN</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_CONSISTED_UNKNOWN</source>
        <translation>consisted share unknown</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_BAND</source>
        <translation>Band under the dates</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NOTHING_TO_EXPORT</source>
        <translation>There is nothing to export: no station passes the filter</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NONE_PASSES</source>
        <translation>No station has %1 complete years with at most %2 of the days missing: the most any station has is %3.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SHOW_ALL</source>
        <translation>Show all stations</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_CHANGE_FOLDER_TOOLTIP</source>
        <translation>Update another folder</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_SAVE_REPORT</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>UPDATE_SAVE_REPORT_DIALOG</source>
        <translation>Save the update&apos;s report</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_PROCESS</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>COMPARE_IMAGE_SIZE</source>
        <translation>Image size</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_TITLE</source>
        <translation>%1: %2 to %3</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_COLUMN</source>
        <translation>Flagged days</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_HOVER</source>
        <translation>%1: days flagged by the quality rules: %2 (%3)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_NONE</source>
        <translation>%1: no day flagged by the quality rules</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_CHECKING</source>
        <translation>Checking the days with the quality rules...</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_WITHOUT_FLAGS</source>
        <translation>Without flags of</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NO_RULE</source>
        <translation>(no rule)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULES_BUTTON</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_FLAGGED_DAYS</source>
        <translation>flagged days</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_ALL_FLAGGED</source>
        <translation>Each of the %1 stations that pass the filter has days flagged by the rule %2.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_ANY_FLAGS</source>
        <translation>Show them with their flags</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_ACCUMULATED</source>
        <translation>accumulated</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_FLAT</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_ISOLATED</source>
        <translation>isolated</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_LIMIT</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_NEGATIVE</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_SPIKE</source>
        <translation>spike</translation>
    </message>
    <message>
        <source>QUALITY_TITLE</source>
        <translation>Quality rules</translation>
    </message>
    <message>
        <source>QUALITY_HINT</source>
        <translation>The rules flag suspicious days and never change a value, as orvalis-download check does: limit and isolated for rainfall, spike for flow, flat and negative for both.</translation>
    </message>
    <message>
        <source>QUALITY_MAX_DAILY</source>
        <translation>Limit: rainfall above (mm)</translation>
    </message>
    <message>
        <source>QUALITY_FLAT_DAYS</source>
        <translation>Flat: one value repeated from (days)</translation>
    </message>
    <message>
        <source>QUALITY_FLAT_BY_SET</source>
        <translation>3 rainfall, 10 flow</translation>
    </message>
    <message>
        <source>QUALITY_SPIKE_FACTOR</source>
        <translation>Spike: flow beyond the days around it by a factor of</translation>
    </message>
    <message>
        <source>QUALITY_ISOLATED_MM</source>
        <translation>Isolated: rainfall from (mm)</translation>
    </message>
    <message>
        <source>QUALITY_ISOLATED_KM</source>
        <translation>with every neighbour within (km) at 0</translation>
    </message>
    <message>
        <source>QUALITY_DEFAULTS</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_TITLE</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_SUMMARY</source>
        <translation>%1 flagged days, by the rules over this file alone (as orvalis-download check %2); the file is not changed</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_DATE</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_VALUE</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_RULE</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_DETAIL</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_EXPORT_DIALOG</source>
        <translation>Export flags as CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_NEGATIVE</source>
        <translation>negative</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_LIMIT</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_FLAT</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_SPIKE</source>
        <translation>spike</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_ACCUMULATED</source>
        <translation>accumulated</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_ISOLATED</source>
        <translation>isolated</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_NEGATIVE</source>
        <translation>below 0</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_LIMIT</source>
        <translation>above %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_FLAT</source>
        <translation>run of %1 days from %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_SPIKE_ABOVE</source>
        <translation>day before %1, day after %2: more than %3 times the larger</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_SPIKE_BELOW</source>
        <translation>day before %1, day after %2: less than the smaller divided by %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_ACCUMULATED</source>
        <translation>after %1 missing days: above the 99th percentile %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_ISOLATED</source>
        <translation>%1 neighbours within %2 km had 0: %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_FLAGS</source>
        <translation>flagged: %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MORE_FLAGS</source>
        <translation>(and %1 more flagged days)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_DOUBLE_MASS</source>
        <translation>Double mass</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_TITLE</source>
        <translation>Double mass: %1</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_STATION</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_REFERENCES</source>
        <translation>References</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NEAREST_CHOICE</source>
        <translation>The nearest stations with a place</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NEAREST</source>
        <translation>How many</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_WITHIN</source>
        <translation>Within (km)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_CHOSEN</source>
        <translation>The stations ticked</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_YEARS</source>
        <translation>Years</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_YEAR_START</source>
        <translation>Year starts in</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COVERAGE</source>
        <translation>Share of days a complete year needs</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COPY</source>
        <translation>Copy rows</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COPY_TEST</source>
        <translation>Copy test</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_EXPORT</source>
        <translation>Export rows</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_CSV_FILTER</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_READING</source>
        <translation>Reading the stations&apos; years...</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_AXIS_REFERENCES</source>
        <translation>Cumulative mean of the references (%1)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_AXIS_STATION</source>
        <translation>Cumulative %1 (%2)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SLOPE_BEFORE</source>
        <translation>Slope up to %1: %2</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SLOPE_AFTER</source>
        <translation>Slope from %1: %2</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_BREAK</source>
        <translation>Break in %1</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_TEST</source>
        <translation>Pettitt&apos;s test: break in %1, K = %2, p = %3, %4; %5 common years against %6; slope %7 before, %8 after.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SIGNIFICANT</source>
        <translation>significant at 5 %</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NOT_SIGNIFICANT</source>
        <translation>not significant at 5 %</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NO_REFERENCE</source>
        <translation>No reference: tick stations, or look farther for the nearest.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NO_PLACE</source>
        <translation>%1 has no place in the folder&apos;s record of downloads: tick its references.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_FEW_YEARS</source>
        <translation>%1 common years against %2: the test needs at least 10.</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_FREQUENCY</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_SERIES</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_MAXIMA</source>
        <translation>Annual maxima</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_MINIMA</source>
        <translation>Annual N-day minima</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_DAYS</source>
        <translation>N days</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_BAND</source>
        <translation>%1 % band of</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NO_BAND</source>
        <translation>none</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_DISTRIBUTIONS</source>
        <translation>Distributions drawn (closest fit first)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_GUMBEL</source>
        <translation>Gumbel</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_GEV</source>
        <translation>GEV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_LOGNORMAL</source>
        <translation>Log-normal</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_PEARSON3</source>
        <translation>Pearson III</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_LOGPEARSON3</source>
        <translation>Log-Pearson III</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_WEIBULL</source>
        <translation>Weibull</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_LEGEND</source>
        <translation>%1 (ks %2)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NOT_FITTED</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_ANNUAL_VALUES</source>
        <translation>Annual values</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_BAND_LEGEND</source>
        <translation>Band: %1, %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_MAXIMA</source>
        <translation>Gumbel reduced variate −ln(−ln F)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_MINIMA</source>
        <translation>Gumbel reduced variate −ln(−ln(1 − F))</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_RETURN_PERIOD</source>
        <translation>Return period (years)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_DISTRIBUTION</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_RETURN_PERIOD</source>
        <translation>T (years)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_QUANTILE</source>
        <translation>Quantile</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_LOWER</source>
        <translation>Lower (%1)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_UPPER</source>
        <translation>Upper (%1)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_NOTE</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_TOO_FEW_YEARS</source>
        <translation>fewer than %1 annual values</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_TOO_FEW_VALUES</source>
        <translation>fewer than 3 values besides the zero years</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NOT_POSITIVE</source>
        <translation>needs values above 0</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_ALL_EQUAL</source>
        <translation>all values equal</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_OUT_OF_RANGE</source>
        <translation>no fit for these L-moments</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_FAILED_SAMPLES</source>
        <translation>%1 of %2 bootstrap samples not fitted</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_SAMPLE</source>
        <translation>%1 annual values. Years left out (under %2 of their days with a value, or no full window): %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_ZERO_YEARS</source>
        <translation>Zero years (annual value 0, left out of the fits): %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NONE</source>
        <translation>none</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_PROCESS_ON_HOST</source>
        <translation>process %1 on %2</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_NO_PLACE</source>
        <translation>no place in the folder&apos;s record of downloads: left out of the isolated rule</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_HOVER</source>
        <translation>%1: %2 %6 against %3 %6 of the references; sums %4 and %5 %6</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_HINT</source>
        <translation>Point at a year to see its values</translation>
    </message>
    <message>
        <source>QUALITY_PLACES</source>
        <translation>Places of stations the record does not place</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_NONE</source>
        <translation>none: the record&apos;s places only</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_CHOOSE</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_CLEAR</source>
        <translation>None</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_UNUSABLE</source>
        <translation>The places file cannot be used (%1); the record&apos;s places alone count.</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_SUMMARY_FOLDER</source>
        <translation>%1 flagged days, by the folder&apos;s rules over its stations, the isolated rule included (as orvalis-download check %2); the file is not changed</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_FOLDER</source>
        <translation>FOLDER</translation>
    </message>
</context>
<context>
    <name>WsOutputWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Output Info Name</source>
        <translation>Series output</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Content</translation>
    </message>
</context>
</TS>
