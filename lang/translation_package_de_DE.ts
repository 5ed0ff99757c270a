<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ListStationsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <translation>Tagesniederschlag</translation>
    </message>
    <message>
        <source>VEZ_SET_DESCRIPTION</source>
        <translation>Tägliche Niederschlagsreihen von Niederschlagsmessstellen aus dem hydrologischen Webdienst</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE</source>
        <translation>Einzugsgebiet und Fluss</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_STATES_TITLE</source>
        <translation>Bundesstaat und Gemeinde</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_ENTITIES_TITLE</source>
        <translation>Betreiber</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_NAME</source>
        <translation>Einzugsgebiete</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_FORM_NAME</source>
        <translation>Einzugsgebiet</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_NAME</source>
        <translation>Teileinzugsgebiete</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_FORM_NAME</source>
        <translation>Teileinzugsgebiet</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_NAME</source>
        <translation>Flüsse</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_FORM_NAME</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_NAME</source>
        <translation>Bundesstaaten</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_FORM_NAME</source>
        <translation>Bundesstaat</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_NAME</source>
        <translation>Gemeinden</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_FORM_NAME</source>
        <translation>Gemeinde</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_NAME</source>
        <translation>Betreiber</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_FORM_NAME</source>
        <translation>Betreiber</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_NAME</source>
        <translation>Niederschlagsmessstellen</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CODE</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_RAINFALL_NAME</source>
        <translation>Tagesniederschlag</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_RAINFALL_DESCRIPTION</source>
        <translation>Tägliche Niederschlagssummen der markierten Messstellen im gewählten Zeitraum</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_NAME</source>
        <translation>Tagesabfluss</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_DESCRIPTION</source>
        <translation>Mittlere Tagesabflüsse der markierten Messstellen im gewählten Zeitraum</translation>
    </message>
    <message>
        <source>INITIAL_DATE</source>
        <translation>Anfangsmonat</translation>
    </message>
    <message>
        <source>FINAL_DATE</source>
        <translation>Endmonat</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_RIVER</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_STATE</source>
        <translation>Bundesstaat</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CITY</source>
        <translation>Gemeinde</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_OPERATOR</source>
        <translation>Betreiber</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_LATITUDE</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_LONGITUDE</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_ALTITUDE</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_DRAINAGE_AREA</source>
        <translation>Einzugsgebietsfläche (km²)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_ALL</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_ALL</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_ALL</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>OUTPUT_LEVEL_DEFAULT</source>
        <translation>Standard: Rohwerte</translation>
    </message>
</context>
<context>
    <name>SERVICES_VEZ_FLOW</name>
    <message>
        <source>VEZ_SET_NAME</source>
        <translation>Tagesabfluss</translation>
    </message>
    <message>
        <source>VEZ_SET_DESCRIPTION</source>
        <translation>Tägliche Abflussreihen von Pegelmessstellen aus dem hydrologischen Webdienst</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE</source>
        <translation>Einzugsgebiet und Fluss</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_STATES_TITLE</source>
        <translation>Bundesstaat und Gemeinde</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_ENTITIES_TITLE</source>
        <translation>Betreiber</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_NAME</source>
        <translation>Einzugsgebiete</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_FORM_NAME</source>
        <translation>Einzugsgebiet</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_NAME</source>
        <translation>Teileinzugsgebiete</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_FORM_NAME</source>
        <translation>Teileinzugsgebiet</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_NAME</source>
        <translation>Flüsse</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_FORM_NAME</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_NAME</source>
        <translation>Bundesstaaten</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_FORM_NAME</source>
        <translation>Bundesstaat</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_NAME</source>
        <translation>Gemeinden</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_FORM_NAME</source>
        <translation>Gemeinde</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_NAME</source>
        <translation>Betreiber</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_FORM_NAME</source>
        <translation>Betreiber</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_NAME</source>
        <translation>Pegelmessstellen</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CODE</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_NAME</source>
        <translation>Tagesabfluss</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_DESCRIPTION</source>
        <translation>Mittlere Tagesabflüsse der markierten Messstellen im gewählten Zeitraum</translation>
    </message>
    <message>
        <source>INITIAL_DATE</source>
        <translation>Anfangsmonat</translation>
    </message>
    <message>
        <source>FINAL_DATE</source>
        <translation>Endmonat</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_RIVER</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_STATE</source>
        <translation>Bundesstaat</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CITY</source>
        <translation>Gemeinde</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_OPERATOR</source>
        <translation>Betreiber</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_LATITUDE</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_LONGITUDE</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_ALTITUDE</source>
        <translation>Höhe (m)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_DRAINAGE_AREA</source>
        <translation>Einzugsgebietsfläche (km²)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_ALL</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_ALL</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_ALL</source>
        <translation>(alle)</translation>
    </message>
    <message>
        <source>OUTPUT_LEVEL_DEFAULT</source>
        <translation>Standard: alle Zeilen wie gesendet</translation>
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
        <translation>Formular</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Request Series</source>
        <translation>Zeitreihen abrufen</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>VIEW</name>
    <message>
        <source>VIEW_MAIN_WIDGET_WINDOW_TITLE</source>
        <translation>Orvalis: Webdienste</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_WEB_SERVICES_LIST_LABEL</source>
        <translation>Verfügbare Webdienste</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_ABOUT_TOOLTIP</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_CONFIG_TOOLTIP</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_REFRESH_TOOLTIP</source>
        <translation>Liste der Webdienste aktualisieren</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_TITLE</source>
        <translation>Über Orvalis: Webdienste</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_TEXT</source>
        <translation>Orvalis: Webdienste lädt tägliche Niederschlags- und Abflussreihen von Messstellen aus dem hydrologischen Webdienst herunter und speichert jede Zeitreihe als Textdatei mit der Endung .srs</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_QT_VERSION</source>
        <translation>Qt-Version</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_SERVICE_ADDRESS</source>
        <translation>Dienstadresse</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_LICENSE</source>
        <translation>Lizenz (freie Software, ohne Gewährleistung)</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_TITLE</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_SERVICE_ADDRESS_LABEL</source>
        <translation>Dienstadresse</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_SESSION_NOTE</source>
        <translation>Ohne „merken“ gilt die Adresse, bis das Programm beendet wird; ORVALIS_SERVICE_URL hat beim Start Vorrang</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_INVALID_ADDRESS</source>
        <translation>Geben Sie eine Adresse ein, die mit http:// oder https:// beginnt, gefolgt von einem Hostnamen</translation>
    </message>
    <message>
        <source>BUTTON_BACK</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>BUTTON_NEXT</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>BUTTON_CONCLUDE</source>
        <translation>Abschließen</translation>
    </message>
    <message>
        <source>BUTTON_HOME_TOOLTIP</source>
        <translation>Zurück zur Liste der Webdienste</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_FILTER_STEP_TITLE</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_LIST_STEP_TITLE</source>
        <translation>Messstellen</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_SERVICES_STEP_TITLE</source>
        <translation>Zeitreihen</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LINK_SELECT_ALL</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LINK_UNSELECT_ALL</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_BUTTON</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_HINT</source>
        <translation>Klicken Sie auf eine Messstelle, um sie zu markieren oder die Markierung aufzuheben. Umschalt+Ziehen markiert die Messstellen eines Bereichs; Strg+Umschalt+Ziehen hebt ihre Markierung auf</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_MAP_NO_PLACE</source>
        <translation>
            <numerusform>%n Messstelle hat keine Koordinaten</numerusform>
            <numerusform>%n Messstellen haben keine Koordinaten</numerusform>
        </translation>
    </message>
    <message>
        <source>LIST_STATIONS_LOADING_ACTION</source>
        <translation>Messstellen werden geladen</translation>
    </message>
    <message>
        <source>LIST_STATIONS_NO_REGISTERS_FOUND_ACTION</source>
        <translation>Keine Messstellen für die gewählten Filter gefunden</translation>
    </message>
    <message>
        <source>SERVICES_FORM_DESCRIPTION</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>SERVICES_FORM_OUTPUT_PATH_LABEL</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_SELECT_FOLDER_TOOLTIP</source>
        <translation>Ordner für die Zeitreihendateien wählen</translation>
    </message>
    <message>
        <source>SERVICES_OPEN_PATH_DIALOG_TEXT</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_REQUEST_TEXT</source>
        <translation>Zeitreihen abrufen</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_WAITING</source>
        <translation>Warten auf Abruf</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_REQUESTING_AND_PARSING</source>
        <translation>Zeitreihen werden abgerufen und verarbeitet</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_NO_DATA_FOUND</source>
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_CONCLUDED</source>
        <translation>Zeitreihendateien gespeichert</translation>
    </message>
    <message>
        <source>FAILURE_HTTP_STATUS</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>FAILURE_CONNECTION_REFUSED</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>FAILURE_SERVICE_UNREACHABLE</source>
        <translation>Dienst nicht erreichbar</translation>
    </message>
    <message>
        <source>FAILURE_CONNECTION_CLOSED</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>FAILURE_NETWORK</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>FAILURE_TIMEOUT</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>FAILURE_TOO_LARGE</source>
        <translation>Antwort zu groß</translation>
    </message>
    <message>
        <source>FAILURE_UNREADABLE</source>
        <translation>Unlesbare Antwort</translation>
    </message>
    <message>
        <source>FAILURE_UNUSABLE_CODE</source>
        <translation>Unbrauchbare Messstellennummer</translation>
    </message>
    <message>
        <source>FAILURE_CANNOT_WRITE</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_RAINFALL</source>
        <translation>Niederschlag</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_FLOW</source>
        <translation>Abfluss</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_LABEL</source>
        <translation>Zeitreihe</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_WHOLE_SERIES</source>
        <translation>Ganze Zeitreihe</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_EXPORT_PLOT</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_EXPORT_VALUES</source>
        <translation>Werte exportieren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_COPY_TABLE</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HINT</source>
        <translation>Mausrad: zoomen · ziehen: verschieben · Doppelklick: ganze Zeitreihe</translation>
    </message>
    <message>
        <source>SERIES_VIEW_NO_VALUE</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_LABEL</source>
        <translation>Tage mit Wert je Jahr</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_TOOLTIP</source>
        <translation>%1: %2 % der Tage mit Wert (%3 von %4)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_SUMMARY_TITLE</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIRST_DAY</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LAST_DAY</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_WITH_VALUE</source>
        <translation>Tage mit Wert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_OF</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_MISSING</source>
        <translation>Tage ohne Wert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_MAXIMUM</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>SERIES_VIEW_VALUE_ON_DATE</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_YEAR</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_DAYS</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MISSING</source>
        <translation>Fehlend</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_TOTAL</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MEAN</source>
        <translation>Mittel</translation>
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
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_EXPORT_VALUES_DIALOG</source>
        <translation>Werte exportieren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_PNG</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_SVG</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_CSV</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>SERIES_VIEW_SAVED</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_NOT_SAVED</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>SERIES_VIEW_TABLE_COPIED</source>
        <translation>Tabelle in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_CANNOT_OPEN</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_TOO_LARGE</source>
        <translation>%1 ist zu groß für eine Zeitreihendatei</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_BAD_DATE</source>
        <translation>%1, Zeile %2: beginnt nicht mit einem Datum TT/MM/JJJJ</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_BAD_VALUE</source>
        <translation>%1, Zeile %2: der Wert fehlt oder ist keine Zahl</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_DUPLICATE_DATE</source>
        <translation>%1, Zeile %2: dasselbe Datum wie Zeile %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_NO_VALUES</source>
        <translation>%1 enthält keine datierten Werte</translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_SAVED</source>
        <translation>
            <numerusform>%n gespeichert</numerusform>
            <numerusform>%n gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_NO_DATA</source>
        <translation>
            <numerusform>%n ohne Daten</numerusform>
            <numerusform>%n ohne Daten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_FAILED</source>
        <translation>
            <numerusform>%n fehlgeschlagen</numerusform>
            <numerusform>%n fehlgeschlagen</numerusform>
        </translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RESULTS</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RESULTS_TOOLTIP</source>
        <translation>Zeigt oder verbirgt das Ergebnis jeder Messstelle</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RETRY_FAILED</source>
        <translation>Fehlgeschlagene wiederholen</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_OPEN_FOLDER</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_OUTCOME</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_DAYS</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_FIRST</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_LAST</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_REASON</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_WAITING</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_SAVED</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_NO_DATA</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_FAILED</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_SKIPPED</source>
        <translation>schon vorhanden</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_VIEW_HINT</source>
        <translation>Doppelklick zeigt die Zeitreihe</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_REMEMBER_ADDRESS</source>
        <translation>Diese Adresse merken</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LOAD_FAILED_ACTION</source>
        <translation>Die Messstellen konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>LIST_LOAD_FAILED_ACTION</source>
        <translation>Die Liste konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>LIST_RETRY_LINK</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>LIST_RETRY_TOOLTIP</source>
        <translation>Klicken, um es erneut zu versuchen</translation>
    </message>
    <message>
        <source>LIST_RETRY_CHECK_TOOLTIP</source>
        <translation>Die Gruppe ankreuzen, um es erneut zu versuchen</translation>
    </message>
    <message>
        <source>FAILURE_NOT_SENT</source>
        <translation>Die Anfrage konnte nicht gebildet werden</translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATIONS_IN_RECORD</source>
        <translation>
            <numerusform>%n Messstelle im Download-Protokoll des Ordners</numerusform>
            <numerusform>%n Messstellen im Download-Protokoll des Ordners</numerusform>
        </translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_UPDATE_FOLDER_TOOLTIP</source>
        <translation>Einen Ordner aktualisieren…</translation>
    </message>
    <message>
        <source>UPDATE_WINDOW_TITLE</source>
        <translation>Einen Ordner aktualisieren</translation>
    </message>
    <message>
        <source>UPDATE_OPEN_FOLDER_DIALOG_TEXT</source>
        <translation>Ordner mit heruntergeladenen Zeitreihen wählen</translation>
    </message>
    <message>
        <source>UPDATE_FORM_FOLDER_LABEL</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>UPDATE_RECORD_UNREADABLE</source>
        <translation>Das Download-Protokoll des Ordners ist unlesbar und gilt als leer</translation>
    </message>
    <message>
        <source>UPDATE_NO_RECORD</source>
        <translation>Dieser Ordner hat kein Download-Protokoll: zuerst Zeitreihen hineinladen</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_START</source>
        <translation>Aktualisieren</translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATUS_COUNT_UPDATED</source>
        <translation>
            <numerusform>%n aktualisiert</numerusform>
            <numerusform>%n aktualisiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATUS_COUNT_UNCHANGED</source>
        <translation>
            <numerusform>%n unverändert</numerusform>
            <numerusform>%n unverändert</numerusform>
        </translation>
    </message>
    <message>
        <source>UPDATE_RESULT_UPDATED</source>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>UPDATE_RESULT_UNCHANGED</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_ADDED</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_REVISED</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_REMOVED</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_RANGE</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MAXIMUM</source>
        <translation>Maximum %1 am %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MINIMUM</source>
        <translation>Minimum %1</translation>
    </message>
    <message>
        <source>SERVICES_DATES_REVERSED</source>
        <translation>Der Anfangsmonat liegt nach dem Endmonat</translation>
    </message>
    <message>
        <source>SERVICES_FOLDER_NOT_WRITABLE</source>
        <translation>In %1 können keine Dateien geschrieben werden: %2. Bitte einen anderen Ordner wählen</translation>
    </message>
    <message>
        <source>SERVICES_OPEN_FOLDER_FAILED</source>
        <translation>Kein Programm konnte den Ordner anzeigen. Sein Pfad</translation>
    </message>
    <message>
        <source>LIST_STATIONS_SEARCH_PLACEHOLDER</source>
        <translation>Nr. oder Name</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_COUNT_TICKED</source>
        <translation>
            <numerusform>%n markiert</numerusform>
            <numerusform>%n markiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_COUNT_SHOWN</source>
        <translation>
            <numerusform>%n angezeigt</numerusform>
            <numerusform>%n angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_BUTTON</source>
        <translation>Messstellen exportieren</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_SHOWN</source>
        <translation>Angezeigte Messstellen</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_TICKED</source>
        <translation>Markierte Messstellen</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_TITLE</source>
        <translation>Messstellen exportieren</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_CSV_FILTER</source>
        <translation>CSV-Tabelle</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_GEOJSON_FILTER</source>
        <translation>GeoJSON-Punkte</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_FAILED_ACTION</source>
        <translation>Fehler beim Schreiben von</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_EXPORT_DONE_ACTION</source>
        <translation>
            <numerusform>%n Messstelle exportiert</numerusform>
            <numerusform>%n Messstellen exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>FAILURE_UNKNOWN_REASON</source>
        <translation>Grund unbekannt</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_TITLE</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_OPEN_BUTTON</source>
        <translation>Einen Ordner öffnen</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_OPEN_DIALOG</source>
        <translation>Ordner mit Reihendateien öffnen</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_AT_A_GLANCE</source>
        <translation>Ordner im Überblick</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_READING</source>
        <translation>Die Reihendateien werden gelesen…</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NO_FILES</source>
        <translation>Dieser Ordner enthält keine .srs-Dateien.</translation>
    </message>
    <message numerus="yes">
        <source>FOLDER_VIEW_UNREADABLE</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelesen werden:</numerusform>
            <numerusform>%n Dateien konnten nicht gelesen werden:</numerusform>
        </translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FILTER_TITLE</source>
        <translation>Brauchbare Messstellen</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_MIN_YEARS</source>
        <translation>Vollständige Jahre, mindestens</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_MAX_MISSING</source>
        <translation>Anteil fehlender Tage im Jahr, höchstens</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FROM_YEAR</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_TO_YEAR</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FIRST_YEAR</source>
        <translation>erstes Jahr</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LAST_YEAR</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FILTER_HINT</source>
        <translation>Ein Jahr ist vollständig, wenn höchstens dieser Anteil aller seiner Tage (366 in einem Schaltjahr) keinen Wert hat; Tage außerhalb der Datei haben keinen. Eine Messstelle wird gezeigt, wenn sie zwischen den beiden Jahren (beide eingeschlossen) mindestens so viele vollständige Jahre hat.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COUNT</source>
        <translation>%1 von %2 Messstellen</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_CODE</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_FIRST_YEAR</source>
        <translation>erstes Jahr</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_LAST_YEAR</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_COMPLETE_YEARS</source>
        <translation>vollständige Jahre</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_EXPORT_LIST</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_EXPORT_NETCDF</source>
        <translation>NetCDF exportieren</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COMPARE</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COMPARE_HINT</source>
        <translation>2 bis 12 Messstellen ankreuzen, um sie zu vergleichen (%1 angekreuzt)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SAVED</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NOT_SAVED</source>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_WRITING_NETCDF</source>
        <translation>%1 wird geschrieben…</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_HINT</source>
        <translation>Messstellen zum Vergleichen ankreuzen · Klick auf eine Zelle: Reihe der Messstelle · Mausrad: zoomen · ziehen: verschieben · Doppelklick: ganzer Zeitraum</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_HOVER</source>
        <translation>%1, %2: %3 der Tage mit Wert (%4 von %5)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_NONE</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_UNDER_HALF</source>
        <translation>unter 50 % der Tage</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_HALF</source>
        <translation>50 % oder mehr</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_MOST</source>
        <translation>90 % oder mehr</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_ALL</source>
        <translation>jeder Tag</translation>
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
        <translation>Vergleich: %1</translation>
    </message>
    <message>
        <source>COMPARE_HINT</source>
        <translation>Mausrad: zoomen · ziehen: verschieben · Doppelklick: ganzer Zeitraum</translation>
    </message>
    <message>
        <source>COMPARE_NO_VALUE</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>COMPARE_WHOLE</source>
        <translation>Ganzer Zeitraum</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_PLOT</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_TABLE</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>COMPARE_PLOT_FILTER</source>
        <translation>PNG-Bild (*.png);;SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>COMPARE_TABLE_FILTER</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_TITLE</source>
        <translation>Ordner in Verwendung</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_TEXT</source>
        <translation>Ein anderer Download oder eine andere Aktualisierung (%2) verwendet den Ordner %1. Versuchen Sie es erneut, sobald dieser Vorgang beendet ist</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_TITLE</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_YEAR_START</source>
        <translation>Jahr beginnt im</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_THRESHOLD</source>
        <translation>Blasse, schraffierte Balken: Zeiträume mit Werten an weniger als %1 der Tage</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MONTHLY</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_ANNUAL</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MAXIMA</source>
        <translation>Maxima</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_DURATION</source>
        <translation>Dauerlinie</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_LOW7</source>
        <translation>7-Tage-Niedrigwasser</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_START</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_END</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_DAYS</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_COVERAGE</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_COMPLETE</source>
        <translation>Vollständig</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_RAINY_DAYS</source>
        <translation>Regentage</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_DATE</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_LOW7</source>
        <translation>Kleinstes 7-Tage-Mittel</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_PERCENT</source>
        <translation>Überschritten (% der Zeit)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_VALUE</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_YES</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_NO</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_EXCEEDED</source>
        <translation>Überschreitungsdauer (%)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MARK</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_BUTTON_COPY</source>
        <translation>Als CSV kopieren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_BUTTON_EXPORT</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COPIED</source>
        <translation>Tabelle als CSV kopiert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_EXPORT_DIALOG</source>
        <translation>Kennzahlen als CSV exportieren</translation>
    </message>
    <message>
        <source>LIST_STATIONS_SEARCH_TOOLTIP</source>
        <translation>Nach Nummer oder Name suchen; Groß- und Kleinschreibung und Akzente spielen keine Rolle</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_NOT_INSTALLED</source>
        <translation>Die Karte ist ein optionaler Teil des Programms und kommt mit dem Paket orvalis-map</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_FAILED</source>
        <translation>Die Karte (Paket orvalis-map) konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_CONSISTED</source>
        <translation>Konsistiert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_CONSISTED</source>
        <translation>davon %1 % konsistiert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_RAW</source>
        <translation>Rohwert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_CONSISTED</source>
        <translation>konsistiert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_UNKNOWN</source>
        <translation>Stufe unbekannt</translation>
    </message>
    <message>
        <source>UPDATE_LEVEL_RECORDED</source>
        <translation>Wie jede Datei heruntergeladen wurde</translation>
    </message>
    <message>
        <source>UPDATE_FORM_REVISE_LABEL</source>
        <translation>Erneut abzufragende Monate</translation>
    </message>
    <message>
        <source>UPDATE_REVISE_TOOLTIP</source>
        <translation>Wie viele Monate vor dem letzten Monat jeder Datei erneut abgefragt werden, um vom Dienst überarbeitete Werte zu übernehmen</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_CAPTION</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_RAW</source>
        <translation>Rohwerte</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_BEST</source>
        <translation>Konsistiert, wo vorhanden</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_CONSISTED</source>
        <translation>Nur konsistierte Werte</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_TOOLTIP</source>
        <translation>Rohwerte (Stufe 1) sind die gemessenen Werte; konsistierte Werte (Stufe 2) hat der Betreiber geprüft und berichtigt, und es gibt sie nur für ältere Monate</translation>
    </message>
    <message>
        <source>SERIES_VIEW_CONSISTED_CAPTION</source>
        <translation>Konsistiert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_NO_RECORD</source>
        <translation>unbekannt: keine Stufendatei</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_NO_RECORD_TOOLTIP</source>
        <translation>Die Stufe jedes Tages steht in %1 neben der Datei, wenn für den Download eine Stufe gewählt wird; eine mit der Voreinstellung heruntergeladene oder seitdem geänderte Datei hat keine solche Stufendatei</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_SOME_UNKNOWN</source>
        <translation>Stufe unbekannt an %1 der %2 Tage mit Wert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_CONSISTED_UNKNOWN</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_CONSISTED_UNKNOWN</source>
        <translation>konsistierter Anteil unbekannt</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_BAND</source>
        <translation>Band unter der Zeitachse</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NOTHING_TO_EXPORT</source>
        <translation>Es gibt nichts zu exportieren: keine Messstelle erfüllt den Filter</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NONE_PASSES</source>
        <translation>Keine Messstelle hat %1 vollständige Jahre mit höchstens %2 fehlenden Tagen: die beste hat %3.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SHOW_ALL</source>
        <translation>Alle Messstellen zeigen</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_CHANGE_FOLDER_TOOLTIP</source>
        <translation>Einen anderen Ordner aktualisieren</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_SAVE_REPORT</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>UPDATE_SAVE_REPORT_DIALOG</source>
        <translation>Bericht der Aktualisierung speichern</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_PROCESS</source>
        <translation>Prozess %1</translation>
    </message>
    <message>
        <source>COMPARE_IMAGE_SIZE</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_TITLE</source>
        <translation>%1: %2 bis %3</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_COLUMN</source>
        <translation>Auffällige Tage</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_HOVER</source>
        <translation>%1: von den Prüfregeln markierte Tage: %2 (%3)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_NONE</source>
        <translation>%1: kein Tag von den Prüfregeln markiert</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_CHECKING</source>
        <translation>Die Tage werden mit den Prüfregeln geprüft...</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_WITHOUT_FLAGS</source>
        <translation>Ohne Markierungen der Regel</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NO_RULE</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULES_BUTTON</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_FLAGGED_DAYS</source>
        <translation>auffällige Tage</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_ALL_FLAGGED</source>
        <translation>Jede der %1 Messstellen, die den Filter passieren, hat von der Regel %2 markierte Tage.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_ANY_FLAGS</source>
        <translation>Mit ihren Markierungen zeigen</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_ACCUMULATED</source>
        <translation>aufsummiert</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_FLAT</source>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_ISOLATED</source>
        <translation>vereinzelt</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_LIMIT</source>
        <translation>Grenzwert</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_NEGATIVE</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_SPIKE</source>
        <translation>Spitze</translation>
    </message>
    <message>
        <source>QUALITY_TITLE</source>
        <translation>Prüfregeln</translation>
    </message>
    <message>
        <source>QUALITY_HINT</source>
        <translation>Die Regeln markieren verdächtige Tage und ändern nie einen Wert, wie orvalis-download check: Grenzwert und vereinzelt für Niederschlag, Spitze für Abfluss, gleichbleibend und negativ für beide.</translation>
    </message>
    <message>
        <source>QUALITY_MAX_DAILY</source>
        <translation>Grenzwert: Niederschlag über (mm)</translation>
    </message>
    <message>
        <source>QUALITY_FLAT_DAYS</source>
        <translation>Gleichbleibend: ein Wert wiederholt ab (Tage)</translation>
    </message>
    <message>
        <source>QUALITY_FLAT_BY_SET</source>
        <translation>3 Niederschlag, 10 Abfluss</translation>
    </message>
    <message>
        <source>QUALITY_SPIKE_FACTOR</source>
        <translation>Spitze: Abfluss jenseits der Nachbartage um den Faktor</translation>
    </message>
    <message>
        <source>QUALITY_ISOLATED_MM</source>
        <translation>Vereinzelt: Niederschlag ab (mm)</translation>
    </message>
    <message>
        <source>QUALITY_ISOLATED_KM</source>
        <translation>bei allen Nachbarn im Umkreis von (km) mit 0</translation>
    </message>
    <message>
        <source>QUALITY_DEFAULTS</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_TITLE</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_SUMMARY</source>
        <translation>%1 markierte Tage nach den Regeln über diese Datei allein (wie orvalis-download check %2); die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_DATE</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_VALUE</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_RULE</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_DETAIL</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_EXPORT_DIALOG</source>
        <translation>Markierungen als CSV exportieren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_NEGATIVE</source>
        <translation>negativ</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_LIMIT</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_FLAT</source>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_SPIKE</source>
        <translation>Ausreißer</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_ACCUMULATED</source>
        <translation>aufsummiert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_ISOLATED</source>
        <translation>vereinzelt</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_NEGATIVE</source>
        <translation>unter 0</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_LIMIT</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_FLAT</source>
        <translation>%1 Tage in Folge ab %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_SPIKE_ABOVE</source>
        <translation>Vortag %1, Folgetag %2: mehr als das %3-Fache des größeren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_SPIKE_BELOW</source>
        <translation>Vortag %1, Folgetag %2: weniger als der kleinere geteilt durch %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_ACCUMULATED</source>
        <translation>nach %1 fehlenden Tagen: über dem 99. Perzentil %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_ISOLATED</source>
        <translation>%1 Nachbarn im Umkreis von %2 km hatten 0: %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_FLAGS</source>
        <translation>markiert: %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MORE_FLAGS</source>
        <translation>(und %1 weitere markierte Tage)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_DOUBLE_MASS</source>
        <translation>Doppelsummenkurve</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_TITLE</source>
        <translation>Doppelsummenkurve: %1</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_STATION</source>
        <translation>Messstelle</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_REFERENCES</source>
        <translation>Vergleichsmessstellen</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NEAREST_CHOICE</source>
        <translation>Die nächsten Messstellen mit Lage</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NEAREST</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_WITHIN</source>
        <translation>Im Umkreis von (km)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_CHOSEN</source>
        <translation>Die angekreuzten Messstellen</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_YEARS</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_YEAR_START</source>
        <translation>Jahr beginnt im</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COVERAGE</source>
        <translation>Anteil der Tage eines vollständigen Jahres</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COPY</source>
        <translation>Zeilen kopieren</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COPY_TEST</source>
        <translation>Test kopieren</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_EXPORT</source>
        <translation>Zeilen exportieren</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_CSV_FILTER</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_READING</source>
        <translation>Die Jahre der Messstellen werden gelesen...</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_AXIS_REFERENCES</source>
        <translation>Summe des Mittels der Vergleichsmessstellen (%1)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_AXIS_STATION</source>
        <translation>Summe %1 (%2)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SLOPE_BEFORE</source>
        <translation>Steigung bis %1: %2</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SLOPE_AFTER</source>
        <translation>Steigung ab %1: %2</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_BREAK</source>
        <translation>Bruch %1</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_TEST</source>
        <translation>Pettitt-Test: Bruch %1, K = %2, p = %3, %4; %5 gemeinsame Jahre mit %6; Steigung %7 davor, %8 danach.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SIGNIFICANT</source>
        <translation>signifikant auf 5-%-Niveau</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NOT_SIGNIFICANT</source>
        <translation>nicht signifikant auf 5-%-Niveau</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NO_REFERENCE</source>
        <translation>Keine Vergleichsmessstelle: Messstellen ankreuzen oder die nächsten weiter entfernt suchen.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NO_PLACE</source>
        <translation>%1 hat keine Lage im Download-Protokoll des Ordners: ihre Vergleichsmessstellen ankreuzen.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_FEW_YEARS</source>
        <translation>%1 gemeinsame Jahre mit %2: der Test braucht mindestens 10.</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_FREQUENCY</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_SERIES</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_MAXIMA</source>
        <translation>Jahreshöchstwerte</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_MINIMA</source>
        <translation>Jährliche N-Tage-Tiefstwerte</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_DAYS</source>
        <translation>N Tage</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_BAND</source>
        <translation>%1-%-Band von</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NO_BAND</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_DISTRIBUTIONS</source>
        <translation>Gezeichnete Verteilungen (beste Anpassung zuerst)</translation>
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
        <translation>Log-Normal</translation>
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
        <translation>Jahreswerte</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_BAND_LEGEND</source>
        <translation>Band: %1, %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_MAXIMA</source>
        <translation>Reduzierte Gumbel-Variable −ln(−ln F)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_MINIMA</source>
        <translation>Reduzierte Gumbel-Variable −ln(−ln(1 − F))</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_RETURN_PERIOD</source>
        <translation>Wiederkehrintervall (Jahre)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_DISTRIBUTION</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_RETURN_PERIOD</source>
        <translation>T (Jahre)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_QUANTILE</source>
        <translation>Quantil</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_LOWER</source>
        <translation>Untere (%1)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_UPPER</source>
        <translation>Obere (%1)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_NOTE</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_TOO_FEW_YEARS</source>
        <translation>weniger als %1 Jahreswerte</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_TOO_FEW_VALUES</source>
        <translation>weniger als 3 Werte außer den Nulljahren</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NOT_POSITIVE</source>
        <translation>braucht Werte über 0</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_ALL_EQUAL</source>
        <translation>alle Werte gleich</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_OUT_OF_RANGE</source>
        <translation>keine Anpassung für diese L-Momente</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_FAILED_SAMPLES</source>
        <translation>%1 von %2 Bootstrap-Stichproben nicht angepasst</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_SAMPLE</source>
        <translation>%1 Jahreswerte. Ausgelassene Jahre (unter %2 der Tage mit Wert, oder kein volles Fenster): %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_ZERO_YEARS</source>
        <translation>Nulljahre (Jahreswert 0, nicht angepasst): %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NONE</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_PROCESS_ON_HOST</source>
        <translation>Prozess %1 auf %2</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_NO_PLACE</source>
        <translation>keine Lage im Download-Protokoll des Ordners: von der Regel vereinzelt ausgenommen</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_HOVER</source>
        <translation>%1: %2 %6 gegen %3 %6 der Vergleichsmessstellen; Summen %4 und %5 %6</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_HINT</source>
        <translation>Auf ein Jahr zeigen, um seine Werte zu sehen</translation>
    </message>
    <message>
        <source>QUALITY_PLACES</source>
        <translation>Lage der Messstellen ohne Lage im Protokoll</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_NONE</source>
        <translation>keine: nur die Lagen des Protokolls</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_CHOOSE</source>
        <translation>CSV-Datei</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_CLEAR</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_UNUSABLE</source>
        <translation>Die Lagedatei ist nicht verwendbar (%1); es gelten nur die Lagen des Protokolls.</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_SUMMARY_FOLDER</source>
        <translation>%1 markierte Tage nach den Regeln des Ordners über seine Messstellen, die Regel „vereinzelt“ eingeschlossen (wie orvalis-download check %2); die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_FOLDER</source>
        <translation>ORDNER</translation>
    </message>
</context>
<context>
    <name>WsOutputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Output Info Name</source>
        <translation>Zeitreihenausgabe</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
</context>
</TS>
