<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Conclua a configuração do Ostrel antes de utilizar a extensão.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Abrir o Ostrel</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Palavra-passe mestra</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Escreva para pesquisar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>Sem itens recentes</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Mostrar o Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Sair do Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Limpar itens recentes</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 itens encontrados.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 item encontrado.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Nenhuma correspondência encontrada.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 itens</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 item</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>Nenhuma correspondência para “%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Itens recentes.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>Sem itens recentes.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Guardar ficheiro de registo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>Não foi possível obter permissão de escrita para %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>O ficheiro de registo do Ostrel foi guardado com êxito.</translation>
    </message>
</context>
</TS>
