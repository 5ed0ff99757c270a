<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ListStationsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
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
        <translation>Chuva diária</translation>
    </message>
    <message>
        <source>VEZ_SET_DESCRIPTION</source>
        <translation>Séries diárias de chuva das estações pluviométricas do serviço web hidrológico</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE</source>
        <translation>Bacia e rio</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_STATES_TITLE</source>
        <translation>Estado e município</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_ENTITIES_TITLE</source>
        <translation>Entidade operadora</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_NAME</source>
        <translation>Bacias</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_FORM_NAME</source>
        <translation>Bacia</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_NAME</source>
        <translation>Sub-bacias</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_FORM_NAME</source>
        <translation>Sub-bacia</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_NAME</source>
        <translation>Rios</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_FORM_NAME</source>
        <translation>Rio</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_NAME</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_FORM_NAME</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_NAME</source>
        <translation>Municípios</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_FORM_NAME</source>
        <translation>Município</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_NAME</source>
        <translation>Entidades operadoras</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_FORM_NAME</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_NAME</source>
        <translation>Estações pluviométricas</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CODE</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_RAINFALL_NAME</source>
        <translation>Séries de chuva diária</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_RAINFALL_DESCRIPTION</source>
        <translation>Totais diários de chuva das estações marcadas nos meses escolhidos</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_NAME</source>
        <translation>Séries de vazão diária</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_DESCRIPTION</source>
        <translation>Vazões médias diárias das estações marcadas nos meses escolhidos</translation>
    </message>
    <message>
        <source>INITIAL_DATE</source>
        <translation>Mês inicial</translation>
    </message>
    <message>
        <source>FINAL_DATE</source>
        <translation>Mês final</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_RIVER</source>
        <translation>Rio</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_STATE</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CITY</source>
        <translation>Município</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_OPERATOR</source>
        <translation>Entidade</translation>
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
        <translation>Área de drenagem (km²)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_ALL</source>
        <translation>(todas)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_ALL</source>
        <translation>(todos)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_ALL</source>
        <translation>(todos)</translation>
    </message>
    <message>
        <source>OUTPUT_LEVEL_DEFAULT</source>
        <translation>Padrão: valores brutos</translation>
    </message>
</context>
<context>
    <name>SERVICES_VEZ_FLOW</name>
    <message>
        <source>VEZ_SET_NAME</source>
        <translation>Vazão diária</translation>
    </message>
    <message>
        <source>VEZ_SET_DESCRIPTION</source>
        <translation>Séries diárias de vazão das estações fluviométricas do serviço web hidrológico</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_BASIN_TITLE</source>
        <translation>Bacia e rio</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_STATES_TITLE</source>
        <translation>Estado e município</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_GROUP_ENTITIES_TITLE</source>
        <translation>Entidade operadora</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_NAME</source>
        <translation>Bacias</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_BASIN_FORM_NAME</source>
        <translation>Bacia</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_NAME</source>
        <translation>Sub-bacias</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_FORM_NAME</source>
        <translation>Sub-bacia</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_NAME</source>
        <translation>Rios</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_FORM_NAME</source>
        <translation>Rio</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_NAME</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_STATES_FORM_NAME</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_NAME</source>
        <translation>Municípios</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_FORM_NAME</source>
        <translation>Município</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_NAME</source>
        <translation>Entidades operadoras</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_ENTITIES_FORM_NAME</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_NAME</source>
        <translation>Estações fluviométricas</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CODE</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_NAME</source>
        <translation>Séries de vazão diária</translation>
    </message>
    <message>
        <source>OUTPUT_INFO_FLOW_DESCRIPTION</source>
        <translation>Vazões médias diárias das estações marcadas nos meses escolhidos</translation>
    </message>
    <message>
        <source>INITIAL_DATE</source>
        <translation>Mês inicial</translation>
    </message>
    <message>
        <source>FINAL_DATE</source>
        <translation>Mês final</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_RIVER</source>
        <translation>Rio</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_STATE</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_CITY</source>
        <translation>Município</translation>
    </message>
    <message>
        <source>VEZ_LIST_INFO_COL_OPERATOR</source>
        <translation>Entidade</translation>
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
        <translation>Área de drenagem (km²)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_SUB_BASIN_ALL</source>
        <translation>(todas)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_RIVER_ALL</source>
        <translation>(todos)</translation>
    </message>
    <message>
        <source>VEZ_LIST_INPUT_INFO_CITIES_ALL</source>
        <translation>(todos)</translation>
    </message>
    <message>
        <source>OUTPUT_LEVEL_DEFAULT</source>
        <translation>Padrão: todas as linhas como enviadas</translation>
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
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Output Path:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Request Series</source>
        <translation>Solicitar Séries</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Retry failed</source>
        <translation>Repetir falhas</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
</context>
<context>
    <name>VIEW</name>
    <message>
        <source>VIEW_MAIN_WIDGET_WINDOW_TITLE</source>
        <translation>Orvalis: Serviços Web</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_WEB_SERVICES_LIST_LABEL</source>
        <translation>Serviços web disponíveis</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_ABOUT_TOOLTIP</source>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_CONFIG_TOOLTIP</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_REFRESH_TOOLTIP</source>
        <translation>Atualizar a lista de serviços web</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_TITLE</source>
        <translation>Sobre o Orvalis: Serviços Web</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_TEXT</source>
        <translation>O Orvalis: Serviços Web baixa séries diárias de chuva e de vazão de estações de monitoramento a partir do serviço web hidrológico e salva cada série como um arquivo de texto com a extensão .srs</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_VERSION</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_QT_VERSION</source>
        <translation>Versão do Qt</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_SERVICE_ADDRESS</source>
        <translation>Endereço do serviço</translation>
    </message>
    <message>
        <source>VIEW_ABOUT_DIALOG_LICENSE</source>
        <translation>Licença (software livre, sem garantia)</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_TITLE</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_SERVICE_ADDRESS_LABEL</source>
        <translation>Endereço do serviço</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_SESSION_NOTE</source>
        <translation>Sem “lembrar”, o endereço vale até o programa ser fechado; ORVALIS_SERVICE_URL, quando definida, vale na abertura</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_INVALID_ADDRESS</source>
        <translation>Informe um endereço que comece com http:// ou https:// seguido do nome do servidor</translation>
    </message>
    <message>
        <source>BUTTON_BACK</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>BUTTON_NEXT</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>BUTTON_CONCLUDE</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>BUTTON_HOME_TOOLTIP</source>
        <translation>Voltar à lista de serviços web</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_FILTER_STEP_TITLE</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_LIST_STEP_TITLE</source>
        <translation>Estações</translation>
    </message>
    <message>
        <source>WEB_SERVICE_SETUP_SERVICES_STEP_TITLE</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LINK_SELECT_ALL</source>
        <translation>Marcar todas</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LINK_UNSELECT_ALL</source>
        <translation>Desmarcar todas</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_BUTTON</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_HINT</source>
        <translation>Clique numa estação para marcá-la ou desmarcá-la. Shift+arrastar marca as estações de uma área; Ctrl+Shift+arrastar as desmarca</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_MAP_NO_PLACE</source>
        <translation>
            <numerusform>%n estação não tem coordenadas</numerusform>
            <numerusform>%n estações não têm coordenadas</numerusform>
        </translation>
    </message>
    <message>
        <source>LIST_STATIONS_LOADING_ACTION</source>
        <translation>Carregando estações</translation>
    </message>
    <message>
        <source>LIST_STATIONS_NO_REGISTERS_FOUND_ACTION</source>
        <translation>Nenhuma estação encontrada para os filtros escolhidos</translation>
    </message>
    <message>
        <source>SERVICES_FORM_DESCRIPTION</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>SERVICES_FORM_OUTPUT_PATH_LABEL</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_SELECT_FOLDER_TOOLTIP</source>
        <translation>Escolher a pasta dos arquivos de séries</translation>
    </message>
    <message>
        <source>SERVICES_OPEN_PATH_DIALOG_TEXT</source>
        <translation>Escolha a pasta de saída</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_REQUEST_TEXT</source>
        <translation>Solicitar Séries</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_WAITING</source>
        <translation>Aguardando solicitação</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_REQUESTING_AND_PARSING</source>
        <translation>Solicitando e processando séries</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_NO_DATA_FOUND</source>
        <translation>Nenhum dado encontrado</translation>
    </message>
    <message>
        <source>SERVICES_STATUS_LABEL_CONCLUDED</source>
        <translation>Arquivos de séries salvos</translation>
    </message>
    <message>
        <source>FAILURE_HTTP_STATUS</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>FAILURE_CONNECTION_REFUSED</source>
        <translation>conexão recusada</translation>
    </message>
    <message>
        <source>FAILURE_SERVICE_UNREACHABLE</source>
        <translation>serviço inacessível</translation>
    </message>
    <message>
        <source>FAILURE_CONNECTION_CLOSED</source>
        <translation>conexão encerrada</translation>
    </message>
    <message>
        <source>FAILURE_NETWORK</source>
        <translation>erro de rede: %1</translation>
    </message>
    <message>
        <source>FAILURE_TIMEOUT</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>FAILURE_TOO_LARGE</source>
        <translation>resposta grande demais</translation>
    </message>
    <message>
        <source>FAILURE_UNREADABLE</source>
        <translation>resposta ilegível</translation>
    </message>
    <message>
        <source>FAILURE_UNUSABLE_CODE</source>
        <translation>código de estação inutilizável</translation>
    </message>
    <message>
        <source>FAILURE_CANNOT_WRITE</source>
        <translation>não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_RAINFALL</source>
        <translation>Chuva</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_FLOW</source>
        <translation>Vazão</translation>
    </message>
    <message>
        <source>SERIES_VIEW_KIND_LABEL</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_WHOLE_SERIES</source>
        <translation>Série inteira</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_EXPORT_PLOT</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_EXPORT_VALUES</source>
        <translation>Exportar valores</translation>
    </message>
    <message>
        <source>SERIES_VIEW_BUTTON_COPY_TABLE</source>
        <translation>Copiar tabela</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HINT</source>
        <translation>Roda do mouse: zoom · arrastar: mover · clique duplo: série inteira</translation>
    </message>
    <message>
        <source>SERIES_VIEW_NO_VALUE</source>
        <translation>sem valor</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_LABEL</source>
        <translation>Dias com valor por ano</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_TOOLTIP</source>
        <translation>%1: %2 % dos dias com valor (%3 de %4)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_SUMMARY_TITLE</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIRST_DAY</source>
        <translation>Primeiro dia</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LAST_DAY</source>
        <translation>Último dia</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_WITH_VALUE</source>
        <translation>Dias com valor</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_OF</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_MISSING</source>
        <translation>Dias sem valor</translation>
    </message>
    <message>
        <source>SERIES_VIEW_MAXIMUM</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>SERIES_VIEW_VALUE_ON_DATE</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_YEAR</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_DAYS</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MISSING</source>
        <translation>Falhas</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_TOTAL</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MEAN</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MINIMUM</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_MAXIMUM</source>
        <translation>Máx</translation>
    </message>
    <message>
        <source>SERIES_VIEW_EXPORT_PLOT_DIALOG</source>
        <translation>Exportar o gráfico</translation>
    </message>
    <message>
        <source>SERIES_VIEW_EXPORT_VALUES_DIALOG</source>
        <translation>Exportar os valores</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_PNG</source>
        <translation>Imagem PNG</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_SVG</source>
        <translation>Desenho SVG</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FILTER_CSV</source>
        <translation>Tabela CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_SAVED</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_NOT_SAVED</source>
        <translation>Não foi possível salvar %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_TABLE_COPIED</source>
        <translation>Tabela copiada para a área de transferência</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_CANNOT_OPEN</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_TOO_LARGE</source>
        <translation>%1 é grande demais para um arquivo de série</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_BAD_DATE</source>
        <translation>%1, linha %2: não começa com uma data dd/MM/aaaa</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_BAD_VALUE</source>
        <translation>%1, linha %2: o valor falta ou não é um número</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_DUPLICATE_DATE</source>
        <translation>%1, linha %2: a mesma data da linha %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_ERROR_NO_VALUES</source>
        <translation>%1 não tem nenhum valor datado</translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_SAVED</source>
        <translation>
            <numerusform>%n série salva</numerusform>
            <numerusform>%n séries salvas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_NO_DATA</source>
        <translation>
            <numerusform>%n sem dados</numerusform>
            <numerusform>%n sem dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>SERVICES_STATUS_COUNT_FAILED</source>
        <translation>
            <numerusform>%n com falha</numerusform>
            <numerusform>%n com falha</numerusform>
        </translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RESULTS</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RESULTS_TOOLTIP</source>
        <translation>Mostra ou oculta o resultado de cada estação</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_RETRY_FAILED</source>
        <translation>Repetir falhas</translation>
    </message>
    <message>
        <source>SERVICES_BUTTON_OPEN_FOLDER</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_OUTCOME</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_DAYS</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_FIRST</source>
        <translation>Primeiro dia</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_LAST</source>
        <translation>Último dia</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_COL_REASON</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_WAITING</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_SAVED</source>
        <translation>salva</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_NO_DATA</source>
        <translation>sem dados</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_FAILED</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>SERVICES_RESULT_SKIPPED</source>
        <translation>já existente</translation>
    </message>
    <message>
        <source>SERVICES_RESULTS_VIEW_HINT</source>
        <translation>Clique duas vezes para ver a série</translation>
    </message>
    <message>
        <source>VIEW_CONFIG_DIALOG_REMEMBER_ADDRESS</source>
        <translation>Lembrar este endereço</translation>
    </message>
    <message>
        <source>LIST_STATIONS_LOAD_FAILED_ACTION</source>
        <translation>Não foi possível carregar as estações</translation>
    </message>
    <message>
        <source>LIST_LOAD_FAILED_ACTION</source>
        <translation>Não foi possível carregar a lista</translation>
    </message>
    <message>
        <source>LIST_RETRY_LINK</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>LIST_RETRY_TOOLTIP</source>
        <translation>Clique para tentar novamente</translation>
    </message>
    <message>
        <source>LIST_RETRY_CHECK_TOOLTIP</source>
        <translation>Marque o grupo para tentar novamente</translation>
    </message>
    <message>
        <source>FAILURE_NOT_SENT</source>
        <translation>não foi possível montar a requisição</translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATIONS_IN_RECORD</source>
        <translation>
            <numerusform>%n estação no registro da pasta</numerusform>
            <numerusform>%n estações no registro da pasta</numerusform>
        </translation>
    </message>
    <message>
        <source>VIEW_MAIN_WIDGET_BUTTON_UPDATE_FOLDER_TOOLTIP</source>
        <translation>Atualizar uma pasta…</translation>
    </message>
    <message>
        <source>UPDATE_WINDOW_TITLE</source>
        <translation>Atualizar uma pasta</translation>
    </message>
    <message>
        <source>UPDATE_OPEN_FOLDER_DIALOG_TEXT</source>
        <translation>Escolha uma pasta de séries baixadas</translation>
    </message>
    <message>
        <source>UPDATE_FORM_FOLDER_LABEL</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>UPDATE_RECORD_UNREADABLE</source>
        <translation>O registro de downloads da pasta não pode ser lido e conta como vazio</translation>
    </message>
    <message>
        <source>UPDATE_NO_RECORD</source>
        <translation>Esta pasta não tem registro de downloads: baixe séries nela primeiro</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_START</source>
        <translation>Atualizar</translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATUS_COUNT_UPDATED</source>
        <translation>
            <numerusform>%n atualizada</numerusform>
            <numerusform>%n atualizadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>UPDATE_STATUS_COUNT_UNCHANGED</source>
        <translation>
            <numerusform>%n sem mudança</numerusform>
            <numerusform>%n sem mudança</numerusform>
        </translation>
    </message>
    <message>
        <source>UPDATE_RESULT_UPDATED</source>
        <translation>atualizada</translation>
    </message>
    <message>
        <source>UPDATE_RESULT_UNCHANGED</source>
        <translation>sem mudança</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_ADDED</source>
        <translation>Novos</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_REVISED</source>
        <translation>Revisados</translation>
    </message>
    <message>
        <source>UPDATE_RESULTS_COL_REMOVED</source>
        <translation>Removidos</translation>
    </message>
    <message>
        <source>SERIES_VIEW_DAYS_RANGE</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MAXIMUM</source>
        <translation>máximo %1 em %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MINIMUM</source>
        <translation>mínimo %1</translation>
    </message>
    <message>
        <source>SERVICES_DATES_REVERSED</source>
        <translation>O mês inicial é posterior ao mês final</translation>
    </message>
    <message>
        <source>SERVICES_FOLDER_NOT_WRITABLE</source>
        <translation>Não é possível gravar arquivos em %1: %2. Escolha outra pasta</translation>
    </message>
    <message>
        <source>SERVICES_OPEN_FOLDER_FAILED</source>
        <translation>Nenhum programa pôde mostrar a pasta. O caminho dela</translation>
    </message>
    <message>
        <source>LIST_STATIONS_SEARCH_PLACEHOLDER</source>
        <translation>Código ou nome</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_COUNT_TICKED</source>
        <translation>
            <numerusform>%n marcada</numerusform>
            <numerusform>%n marcadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_COUNT_SHOWN</source>
        <translation>
            <numerusform>%n exibida</numerusform>
            <numerusform>%n exibidas</numerusform>
        </translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_BUTTON</source>
        <translation>Exportar estações</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_SHOWN</source>
        <translation>Estações exibidas</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_TICKED</source>
        <translation>Estações marcadas</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_TITLE</source>
        <translation>Exportar estações</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_CSV_FILTER</source>
        <translation>Tabela CSV</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_GEOJSON_FILTER</source>
        <translation>Pontos GeoJSON</translation>
    </message>
    <message>
        <source>LIST_STATIONS_EXPORT_FAILED_ACTION</source>
        <translation>Não foi possível gravar</translation>
    </message>
    <message numerus="yes">
        <source>LIST_STATIONS_EXPORT_DONE_ACTION</source>
        <translation>
            <numerusform>%n estação exportada</numerusform>
            <numerusform>%n estações exportadas</numerusform>
        </translation>
    </message>
    <message>
        <source>FAILURE_UNKNOWN_REASON</source>
        <translation>motivo desconhecido</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_TITLE</source>
        <translation>Pasta: %1</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_OPEN_BUTTON</source>
        <translation>Abrir uma pasta</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_OPEN_DIALOG</source>
        <translation>Pasta de arquivos de séries a abrir</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_AT_A_GLANCE</source>
        <translation>Visão geral da pasta</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_READING</source>
        <translation>Lendo os arquivos de séries…</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NO_FILES</source>
        <translation>Esta pasta não contém arquivos .srs.</translation>
    </message>
    <message numerus="yes">
        <source>FOLDER_VIEW_UNREADABLE</source>
        <translation>
            <numerusform>%n arquivo não pôde ser lido:</numerusform>
            <numerusform>%n arquivos não puderam ser lidos:</numerusform>
        </translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FILTER_TITLE</source>
        <translation>Estações utilizáveis</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_MIN_YEARS</source>
        <translation>Anos completos, no mínimo</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_MAX_MISSING</source>
        <translation>Fração de dias faltantes no ano, no máximo</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FROM_YEAR</source>
        <translation>De</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_TO_YEAR</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FIRST_YEAR</source>
        <translation>primeiro ano</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LAST_YEAR</source>
        <translation>último ano</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FILTER_HINT</source>
        <translation>Um ano é completo quando no máximo esta fração de todos os seus dias (366 em ano bissexto) não tem valor; dias fora do arquivo não têm valor. Uma estação aparece com no mínimo este número de anos completos entre os dois anos, ambos incluídos.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COUNT</source>
        <translation>%1 de %2 estações</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_CODE</source>
        <translation>código</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_NAME</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_FIRST_YEAR</source>
        <translation>primeiro ano</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_LAST_YEAR</source>
        <translation>último ano</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_COMPLETE_YEARS</source>
        <translation>anos completos</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_EXPORT_LIST</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_EXPORT_NETCDF</source>
        <translation>Exportar NetCDF</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COMPARE</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_COMPARE_HINT</source>
        <translation>Marque de 2 a 12 estações para compará-las (%1 marcadas)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SAVED</source>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NOT_SAVED</source>
        <translation>Não foi possível salvar %1</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_WRITING_NETCDF</source>
        <translation>Gravando %1…</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_HINT</source>
        <translation>Marque estações para compará-las · clique numa célula: a série da estação · roda do mouse: zoom · arrastar: mover · clique duplo: período inteiro</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_HOVER</source>
        <translation>%1, %2: %3 dos dias com valor (%4 de %5)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_NONE</source>
        <translation>sem valor</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_UNDER_HALF</source>
        <translation>menos de 50 % dos dias</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_HALF</source>
        <translation>50 % ou mais</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_MOST</source>
        <translation>90 % ou mais</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_LEGEND_ALL</source>
        <translation>todos os dias</translation>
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
        <translation>Comparar: %1</translation>
    </message>
    <message>
        <source>COMPARE_HINT</source>
        <translation>Roda do mouse: zoom · arrastar: mover · clique duplo: período inteiro</translation>
    </message>
    <message>
        <source>COMPARE_NO_VALUE</source>
        <translation>sem valor</translation>
    </message>
    <message>
        <source>COMPARE_WHOLE</source>
        <translation>Período inteiro</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_PLOT</source>
        <translation>Exportar gráfico</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_TABLE</source>
        <translation>Exportar tabela</translation>
    </message>
    <message>
        <source>COMPARE_PLOT_FILTER</source>
        <translation>Imagem PNG (*.png);;Imagem SVG (*.svg)</translation>
    </message>
    <message>
        <source>COMPARE_TABLE_FILTER</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_TITLE</source>
        <translation>Pasta em uso</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_TEXT</source>
        <translation>Outro download ou outra atualização (%2) está usando a pasta %1. Tente novamente quando terminar</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_TITLE</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_YEAR_START</source>
        <translation>Ano começa em</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_THRESHOLD</source>
        <translation>Barras claras e hachuradas: períodos com menos de %1 dos dias com valor</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MONTHLY</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_ANNUAL</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MAXIMA</source>
        <translation>Máximas</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_DURATION</source>
        <translation>Curva de permanência</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_LOW7</source>
        <translation>Mínimas de 7 dias</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_START</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_END</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_DAYS</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_COVERAGE</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_COMPLETE</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_RAINY_DAYS</source>
        <translation>Dias de chuva</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_DATE</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_LOW7</source>
        <translation>Menor média de 7 dias</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_PERCENT</source>
        <translation>Excedida (% do tempo)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COLUMN_VALUE</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_YES</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_NO</source>
        <translation>não</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_EXCEEDED</source>
        <translation>Tempo excedido (%)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_MARK</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_BUTTON_COPY</source>
        <translation>Copiar como CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_BUTTON_EXPORT</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_COPIED</source>
        <translation>Tabela copiada como CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_EXPORT_DIALOG</source>
        <translation>Exportar estatísticas como CSV</translation>
    </message>
    <message>
        <source>LIST_STATIONS_SEARCH_TOOLTIP</source>
        <translation>Buscar por código ou nome; maiúsculas e acentos não importam</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_NOT_INSTALLED</source>
        <translation>O mapa é uma parte opcional do programa e vem com o pacote orvalis-map</translation>
    </message>
    <message>
        <source>LIST_STATIONS_MAP_FAILED</source>
        <translation>O mapa (pacote orvalis-map) não pôde ser carregado: %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COLUMN_CONSISTED</source>
        <translation>Consistidos</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_CONSISTED</source>
        <translation>%1 % deles consistidos</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_RAW</source>
        <translation>bruto</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_CONSISTED</source>
        <translation>consistido</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_UNKNOWN</source>
        <translation>nível desconhecido</translation>
    </message>
    <message>
        <source>UPDATE_LEVEL_RECORDED</source>
        <translation>Como cada arquivo foi baixado</translation>
    </message>
    <message>
        <source>UPDATE_FORM_REVISE_LABEL</source>
        <translation>Meses a pedir de novo</translation>
    </message>
    <message>
        <source>UPDATE_REVISE_TOOLTIP</source>
        <translation>Quantos meses antes do último mês de cada arquivo são pedidos de novo, para trazer os valores que o serviço revisou</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_CAPTION</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_RAW</source>
        <translation>Valores brutos</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_BEST</source>
        <translation>Consistidos onde houver</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_CONSISTED</source>
        <translation>Somente consistidos</translation>
    </message>
    <message>
        <source>SERVICES_LEVEL_TOOLTIP</source>
        <translation>Valores brutos (nível 1) são os medidos; valores consistidos (nível 2) foram verificados e corrigidos pelo operador e existem apenas para os meses mais antigos</translation>
    </message>
    <message>
        <source>SERIES_VIEW_CONSISTED_CAPTION</source>
        <translation>Consistidos</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_NO_RECORD</source>
        <translation>desconhecido: sem registro</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_NO_RECORD_TOOLTIP</source>
        <translation>O nível de cada dia fica em %1, ao lado do arquivo, quando um nível é escolhido para o download; um arquivo baixado com o padrão do conjunto, ou alterado depois, não tem esse registro</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVELS_SOME_UNKNOWN</source>
        <translation>nível desconhecido em %1 dos %2 dias com valor</translation>
    </message>
    <message>
        <source>SERIES_VIEW_CONSISTED_UNKNOWN</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>SERIES_VIEW_COMPLETENESS_CONSISTED_UNKNOWN</source>
        <translation>parte consistida desconhecida</translation>
    </message>
    <message>
        <source>SERIES_VIEW_LEVEL_BAND</source>
        <translation>Faixa sob as datas</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NOTHING_TO_EXPORT</source>
        <translation>Não há nada para exportar: nenhuma estação passa pelo filtro</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NONE_PASSES</source>
        <translation>Nenhuma estação tem %1 anos completos com no máximo %2 dos dias faltando: a melhor tem %3.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SHOW_ALL</source>
        <translation>Mostrar todas as estações</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_CHANGE_FOLDER_TOOLTIP</source>
        <translation>Atualizar outra pasta</translation>
    </message>
    <message>
        <source>UPDATE_BUTTON_SAVE_REPORT</source>
        <translation>Salvar relatório</translation>
    </message>
    <message>
        <source>UPDATE_SAVE_REPORT_DIALOG</source>
        <translation>Salvar o relatório da atualização</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_PROCESS</source>
        <translation>processo %1</translation>
    </message>
    <message>
        <source>COMPARE_IMAGE_SIZE</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>COMPARE_EXPORT_TITLE</source>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_COLUMN</source>
        <translation>Dias marcados</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_HOVER</source>
        <translation>%1: dias marcados pelas regras de qualidade: %2 (%3)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_NONE</source>
        <translation>%1: nenhum dia marcado pelas regras de qualidade</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_CHECKING</source>
        <translation>Verificando os dias com as regras de qualidade...</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_WITHOUT_FLAGS</source>
        <translation>Sem marcas da regra</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_NO_RULE</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULES_BUTTON</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_SORT_FLAGGED_DAYS</source>
        <translation>dias marcados</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_ALL_FLAGGED</source>
        <translation>Cada uma das %1 estações que passam no filtro tem dias marcados pela regra %2.</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_ANY_FLAGS</source>
        <translation>Mostrá-las com suas marcas</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_ACCUMULATED</source>
        <translation>acumulado</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_FLAT</source>
        <translation>constante</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_ISOLATED</source>
        <translation>isolado</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_LIMIT</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_NEGATIVE</source>
        <translation>negativo</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_RULE_SPIKE</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>QUALITY_TITLE</source>
        <translation>Regras de qualidade</translation>
    </message>
    <message>
        <source>QUALITY_HINT</source>
        <translation>As regras marcam dias suspeitos e nunca mudam um valor, como orvalis-download check: limite e isolado para chuva, pico para vazão, constante e negativo para ambas.</translation>
    </message>
    <message>
        <source>QUALITY_MAX_DAILY</source>
        <translation>Limite: chuva acima de (mm)</translation>
    </message>
    <message>
        <source>QUALITY_FLAT_DAYS</source>
        <translation>Constante: um valor repetido a partir de (dias)</translation>
    </message>
    <message>
        <source>QUALITY_FLAT_BY_SET</source>
        <translation>3 chuva, 10 vazão</translation>
    </message>
    <message>
        <source>QUALITY_SPIKE_FACTOR</source>
        <translation>Pico: vazão além dos dias vizinhos por um fator de</translation>
    </message>
    <message>
        <source>QUALITY_ISOLATED_MM</source>
        <translation>Isolado: chuva a partir de (mm)</translation>
    </message>
    <message>
        <source>QUALITY_ISOLATED_KM</source>
        <translation>com todas as vizinhas até (km) em 0</translation>
    </message>
    <message>
        <source>QUALITY_DEFAULTS</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_TITLE</source>
        <translation>Marcas</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_SUMMARY</source>
        <translation>%1 dias marcados pelas regras sobre este arquivo sozinho (como orvalis-download check %2); o arquivo não é alterado</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_DATE</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_VALUE</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_RULE</source>
        <translation>Regra</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_COLUMN_DETAIL</source>
        <translation>Detalhe</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_EXPORT_DIALOG</source>
        <translation>Exportar marcas como CSV</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_NEGATIVE</source>
        <translation>negativo</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_LIMIT</source>
        <translation>limite</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_FLAT</source>
        <translation>constante</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_SPIKE</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_ACCUMULATED</source>
        <translation>acumulado</translation>
    </message>
    <message>
        <source>SERIES_VIEW_RULE_ISOLATED</source>
        <translation>isolado</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_NEGATIVE</source>
        <translation>abaixo de 0</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_LIMIT</source>
        <translation>acima de %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_FLAT</source>
        <translation>sequência de %1 dias desde %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_SPIKE_ABOVE</source>
        <translation>dia anterior %1, dia seguinte %2: mais de %3 vezes o maior</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_SPIKE_BELOW</source>
        <translation>dia anterior %1, dia seguinte %2: menos que o menor dividido por %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_ACCUMULATED</source>
        <translation>após %1 dias sem valor: acima do percentil 99 %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAG_ISOLATED</source>
        <translation>%1 vizinhos a até %2 km tiveram 0: %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_FLAGS</source>
        <translation>marcado: %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_HOVER_MORE_FLAGS</source>
        <translation>(e mais %1 dias marcados)</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_DOUBLE_MASS</source>
        <translation>Dupla massa</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_TITLE</source>
        <translation>Curva de dupla massa: %1</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_STATION</source>
        <translation>Estação</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_REFERENCES</source>
        <translation>Referências</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NEAREST_CHOICE</source>
        <translation>As estações mais próximas com posição</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NEAREST</source>
        <translation>Quantas</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_WITHIN</source>
        <translation>Até (km)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_CHOSEN</source>
        <translation>As estações marcadas</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_YEARS</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_YEAR_START</source>
        <translation>Ano começa em</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COVERAGE</source>
        <translation>Fração de dias de um ano completo</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COPY</source>
        <translation>Copiar linhas</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_COPY_TEST</source>
        <translation>Copiar teste</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_EXPORT</source>
        <translation>Exportar linhas</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_CSV_FILTER</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_READING</source>
        <translation>Lendo os anos das estações...</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_AXIS_REFERENCES</source>
        <translation>Média acumulada das referências (%1)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_AXIS_STATION</source>
        <translation>%1 acumulada (%2)</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SLOPE_BEFORE</source>
        <translation>Inclinação até %1: %2</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SLOPE_AFTER</source>
        <translation>Inclinação desde %1: %2</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_BREAK</source>
        <translation>Quebra em %1</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_TEST</source>
        <translation>Teste de Pettitt: quebra em %1, K = %2, p = %3, %4; %5 anos em comum com %6; inclinação %7 antes, %8 depois.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_SIGNIFICANT</source>
        <translation>significativa a 5 %</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NOT_SIGNIFICANT</source>
        <translation>não significativa a 5 %</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NO_REFERENCE</source>
        <translation>Nenhuma referência: marque estações ou procure as mais próximas mais longe.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_NO_PLACE</source>
        <translation>%1 não tem posição no registro de downloads da pasta: marque suas referências.</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_FEW_YEARS</source>
        <translation>%1 anos em comum com %2: o teste precisa de pelo menos 10.</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FIGURES_FREQUENCY</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_SERIES</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_MAXIMA</source>
        <translation>Máximas anuais</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_MINIMA</source>
        <translation>Mínimas anuais de N dias</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_DAYS</source>
        <translation>N dias</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_BAND</source>
        <translation>Faixa de %1 % de</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NO_BAND</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_DISTRIBUTIONS</source>
        <translation>Distribuições traçadas (melhor ajuste primeiro)</translation>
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
        <translation>Valores anuais</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_BAND_LEGEND</source>
        <translation>Faixa: %1, %2</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_MAXIMA</source>
        <translation>Variável reduzida de Gumbel −ln(−ln F)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_MINIMA</source>
        <translation>Variável reduzida de Gumbel −ln(−ln(1 − F))</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_AXIS_RETURN_PERIOD</source>
        <translation>Tempo de retorno (anos)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_DISTRIBUTION</source>
        <translation>Distribuição</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_RETURN_PERIOD</source>
        <translation>T (anos)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_QUANTILE</source>
        <translation>Quantil</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_LOWER</source>
        <translation>Inferior (%1)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_UPPER</source>
        <translation>Superior (%1)</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_COLUMN_NOTE</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_TOO_FEW_YEARS</source>
        <translation>menos de %1 valores anuais</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_TOO_FEW_VALUES</source>
        <translation>menos de 3 valores além dos anos com zero</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NOT_POSITIVE</source>
        <translation>requer valores acima de 0</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_ALL_EQUAL</source>
        <translation>todos os valores iguais</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_OUT_OF_RANGE</source>
        <translation>sem ajuste para estes momentos-L</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_FAILED_SAMPLES</source>
        <translation>%1 de %2 amostras bootstrap sem ajuste</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_SAMPLE</source>
        <translation>%1 valores anuais. Anos excluídos (menos de %2 dos dias com valor, ou sem janela completa): %3</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_ZERO_YEARS</source>
        <translation>Anos com zero (valor anual 0, fora dos ajustes): %1</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FREQUENCY_NONE</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>FOLDER_IN_USE_PROCESS_ON_HOST</source>
        <translation>processo %1 em %2</translation>
    </message>
    <message>
        <source>FOLDER_VIEW_FLAGS_NO_PLACE</source>
        <translation>sem posição no registro de downloads da pasta: fora da regra isolado</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_HOVER</source>
        <translation>%1: %2 %6 contra %3 %6 das referências; somas %4 e %5 %6</translation>
    </message>
    <message>
        <source>DOUBLE_MASS_HINT</source>
        <translation>Aponte um ano para ver seus valores</translation>
    </message>
    <message>
        <source>QUALITY_PLACES</source>
        <translation>Posições das estações sem posição no registro</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_NONE</source>
        <translation>nenhum: só as posições do registro</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_CHOOSE</source>
        <translation>Arquivo CSV</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_CLEAR</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>QUALITY_PLACES_UNUSABLE</source>
        <translation>O arquivo de posições não pode ser usado (%1); valem só as posições do registro.</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_SUMMARY_FOLDER</source>
        <translation>%1 dias marcados pelas regras da pasta sobre as suas estações, incluindo a regra isolado (como orvalis-download check %2); o arquivo não é alterado</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>SERIES_VIEW_FLAGS_FOLDER</source>
        <translation>PASTA</translation>
    </message>
</context>
<context>
    <name>WsOutputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Output Info Name</source>
        <translation>Saída de séries</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
</context>
</TS>
