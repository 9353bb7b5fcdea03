<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Escolha um item…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Guardar como novo início de sessão no Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Nunca perguntar neste site</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Alterar a palavra-passe do item selecionado.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Atualizar palavra-passe</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Guardar novo início de sessão</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Atualizar existente</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Palavra-passe mestra</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Desbloquear o Ostrel</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN incorreto</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Introduza a palavra-passe mestra</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Está a tentar preencher a página &lt;b&gt;%1&lt;/b&gt; com o item &lt;b&gt;%2&lt;/b&gt;. Pretende marcar este item &lt;b&gt;%2&lt;/b&gt; como &lt;b&gt;%1&lt;/b&gt; para o preenchimento automático no futuro?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>Não, só preencher</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>A validar…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Desbloquear com a impressão digital</translation>
    </message>
</context>
<context>
    <name>CommonUtils</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show/Hide</source>
        <translation>Mostrar/ocultar</translation>
    </message>
</context>
<context>
    <name>GeneratePasswordWidget</name>
    <message>
        <source>Generate Password</source>
        <translation>Gerar palavra-passe</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Pronunciável</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Algarismos</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Maiúsculas</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Evitar ambiguidade</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Exclude Symbols</source>
        <translation>Excluir símbolos</translation>
    </message>
    <message>
        <source>Enter up to 10 symbols to be excluded from passwords.</source>
        <translation>Introduza até 10 símbolos a excluir das palavras-passe.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Mostrar receita</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Mostrar histórico</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Hífen</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dólar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preencher</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Ocultar receita</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palavras</translation>
    </message>
</context>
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
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; O Ostrel portátil está pronto a iniciar com a última base de dados utilizada:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Escolher outra</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tente novamente</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>A atualizar…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>A validar…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Histórico de palavras-passe</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Aviso: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Sugestões: %1</translation>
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
    <message>
        <source>Show/Hide</source>
        <translation>Mostrar/ocultar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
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
    <name>StrengthMeter</name>
    <message>
        <source>Add another word or two. Uncommon words are better.</source>
        <translation>Adicione mais uma ou duas palavras. As palavras pouco comuns são melhores.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Utilize várias palavras e evite expressões comuns.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>Não são necessários símbolos, algarismos nem maiúsculas.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Esta é uma das 10 palavras-passe mais comuns.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Esta é uma das 100 palavras-passe mais comuns.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Esta é uma palavra-passe muito comum.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>É semelhante a uma palavra-passe muito utilizada.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Uma palavra isolada é fácil de adivinhar.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Nomes próprios e apelidos isolados são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Nomes próprios e apelidos comuns são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Pôr a inicial em maiúscula não ajuda muito.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Tudo em maiúsculas é quase tão fácil de adivinhar como tudo em minúsculas.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Palavras escritas ao contrário não são muito mais difíceis de adivinhar.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Substituições previsíveis como &apos;@&apos; em vez de &apos;a&apos; não ajudam muito.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Filas seguidas de teclas são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Padrões de teclado curtos são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Utilize um padrão de teclado mais longo e com mais mudanças de direção.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Repetições como &apos;aaa&apos; são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Repetições como &apos;abcabcabc&apos; são apenas um pouco mais difíceis de adivinhar do que &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Evite repetir palavras e carateres.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Sequências como abc ou 6543 são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Evite sequências.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Anos recentes são fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Evite anos recentes e anos associados a si.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>As datas costumam ser fáceis de adivinhar.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Evite datas e anos associados a si.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Muito fraca</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Fraca</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Razoável</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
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
