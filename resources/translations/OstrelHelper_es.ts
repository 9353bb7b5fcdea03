<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutoSavePluginDialog</name>
    <message>
        <source>Choose an item..</source>
        <translation>Elija un elemento…</translation>
    </message>
    <message>
        <source>Save as new login in Ostrel.</source>
        <translation>Guardar como nuevo inicio de sesión en Ostrel.</translation>
    </message>
    <message>
        <source>Never ask for this site</source>
        <translation>Nunca preguntar en este sitio</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Change password of selected item.</source>
        <translation>Cambiar la contraseña del elemento seleccionado.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Actualizar contraseña</translation>
    </message>
    <message>
        <source>Save new login</source>
        <translation>Guardar nuevo inicio de sesión</translation>
    </message>
    <message>
        <source>Update Existing</source>
        <translation>Actualizar existente</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>Unlock Ostrel</source>
        <translation>Desbloquear Ostrel</translation>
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
        <translation>PIN incorrecto</translation>
    </message>
    <message>
        <source>Enter master password</source>
        <translation>Introduzca la contraseña maestra</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>You are trying to fill &lt;b&gt;%1&lt;/b&gt; page with the &lt;b&gt;%2&lt;/b&gt; item. Do you want to mark this &lt;b&gt;%2&lt;/b&gt; item as &lt;b&gt;%1&lt;/b&gt; for autofilling in future?</source>
        <translation>Está intentando rellenar la página &lt;b&gt;%1&lt;/b&gt; con el elemento &lt;b&gt;%2&lt;/b&gt;. ¿Desea marcar este elemento &lt;b&gt;%2&lt;/b&gt; como &lt;b&gt;%1&lt;/b&gt; para el autorrelleno en el futuro?</translation>
    </message>
    <message>
        <source>No, Autofill only</source>
        <translation>No, solo autorrellenar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Validando…</translation>
    </message>
</context>
<context>
    <name>Biometrichandler</name>
    <message>
        <source>Unlock using your fingerprint</source>
        <translation>Desbloquear con su huella dactilar</translation>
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
        <translation>Generar contraseña</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Pronounceable</source>
        <translation>Pronunciable</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Dígitos</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Avoid Ambiguity</source>
        <translation>Evitar ambigüedades</translation>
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
        <translation>Introduzca hasta 10 símbolos que se excluirán de las contraseñas.</translation>
    </message>
    <message>
        <source>Show Recipe</source>
        <translation>Mostrar receta</translation>
    </message>
    <message>
        <source>Show History</source>
        <translation>Mostrar historial</translation>
    </message>
    <message>
        <source>Underscore</source>
        <translation>Guion bajo</translation>
    </message>
    <message>
        <source>Hash</source>
        <translation>Almohadilla</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Hyphen</source>
        <translation>Guion</translation>
    </message>
    <message>
        <source>Dollar</source>
        <translation>Dólar</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Hide Recipe</source>
        <translation>Ocultar receta</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
</context>
<context>
    <name>HelperApplication</name>
    <message>
        <source>Please complete Ostrel setup before using extension.</source>
        <translation>Complete la configuración de Ostrel antes de usar la extensión.</translation>
    </message>
    <message>
        <source>Open Ostrel</source>
        <translation>Abrir Ostrel</translation>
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
        <translation>Contraseña maestra</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; Ostrel portable is ready to start with last accessed database:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt; La versión portátil de Ostrel está lista para iniciarse con la última base de datos utilizada:&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Choose another</source>
        <translation>Elegir otra</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Upgrading..</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Validating..</source>
        <translation>Validando…</translation>
    </message>
</context>
<context>
    <name>PasswordGeneratorMenu</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Password History</source>
        <translation>Historial de contraseñas</translation>
    </message>
</context>
<context>
    <name>PasswordStrengthWidget</name>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>Suggestions: %1</source>
        <translation>Sugerencias: %1</translation>
    </message>
</context>
<context>
    <name>PluginWindow</name>
    <message>
        <source>Type to search</source>
        <translation>Escriba para buscar</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <source>No Recent items</source>
        <translation>No hay elementos recientes</translation>
    </message>
    <message>
        <source>Show Ostrel</source>
        <translation>Mostrar Ostrel</translation>
    </message>
    <message>
        <source>Quit Ostrel</source>
        <translation>Salir de Ostrel</translation>
    </message>
    <message>
        <source>Clear recent items</source>
        <translation>Borrar elementos recientes</translation>
    </message>
    <message>
        <source>%1 items found.</source>
        <translation>%1 elementos encontrados.</translation>
    </message>
    <message>
        <source>%1 item found.</source>
        <translation>%1 elemento encontrado.</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>No se encontraron coincidencias.</translation>
    </message>
    <message>
        <source>%1: %2 items found.</source>
        <translation>%1: %2 elementos</translation>
    </message>
    <message>
        <source>%1: %2 item found.</source>
        <translation>%1: %2 elemento</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;</source>
        <translation>No hay coincidencias para “%1”</translation>
    </message>
    <message>
        <source>Recent items.</source>
        <translation>Elementos recientes.</translation>
    </message>
    <message>
        <source>No recent items.</source>
        <translation>No hay elementos recientes.</translation>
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
        <translation>Añada una o dos palabras más. Las palabras poco comunes son mejores.</translation>
    </message>
    <message>
        <source>Use a few words, avoid common phrases.</source>
        <translation>Use varias palabras y evite las frases comunes.</translation>
    </message>
    <message>
        <source>No need for symbols, digits, or uppercase letters.</source>
        <translation>No hacen falta símbolos, dígitos ni mayúsculas.</translation>
    </message>
    <message>
        <source>This is a top-10 common password.</source>
        <translation>Es una de las 10 contraseñas más comunes.</translation>
    </message>
    <message>
        <source>This is a top-100 common password.</source>
        <translation>Es una de las 100 contraseñas más comunes.</translation>
    </message>
    <message>
        <source>This is a very common password.</source>
        <translation>Es una contraseña muy común.</translation>
    </message>
    <message>
        <source>This is similar to a commonly used password.</source>
        <translation>Se parece a una contraseña de uso común.</translation>
    </message>
    <message>
        <source>A word by itself is easy to guess.</source>
        <translation>Una palabra sola es fácil de adivinar.</translation>
    </message>
    <message>
        <source>Names and surnames by themselves are easy to guess.</source>
        <translation>Los nombres y apellidos por sí solos son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Common names and surnames are easy to guess.</source>
        <translation>Los nombres y apellidos comunes son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Capitalization doesn&apos;t help very much.</source>
        <translation>Poner la inicial en mayúscula no ayuda mucho.</translation>
    </message>
    <message>
        <source>All-uppercase is almost as easy to guess as all-lowercase.</source>
        <translation>Todo en mayúsculas es casi tan fácil de adivinar como todo en minúsculas.</translation>
    </message>
    <message>
        <source>Reversed words aren&apos;t much harder to guess.</source>
        <translation>Las palabras escritas al revés no son mucho más difíciles de adivinar.</translation>
    </message>
    <message>
        <source>Predictable substitutions like &apos;@&apos; instead of &apos;a&apos; don&apos;t help very much.</source>
        <translation>Las sustituciones previsibles como &apos;@&apos; en lugar de &apos;a&apos; no ayudan mucho.</translation>
    </message>
    <message>
        <source>Straight rows of keys are easy to guess.</source>
        <translation>Las filas seguidas de teclas son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Short keyboard patterns are easy to guess.</source>
        <translation>Los patrones de teclado cortos son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Use a longer keyboard pattern with more turns.</source>
        <translation>Use un patrón de teclado más largo y con más cambios de dirección.</translation>
    </message>
    <message>
        <source>Repeats like &apos;aaa&apos; are easy to guess.</source>
        <translation>Las repeticiones como &apos;aaa&apos; son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Repeats like &apos;abcabcabc&apos; are only slightly harder to guess than &apos;abc&apos;.</source>
        <translation>Las repeticiones como &apos;abcabcabc&apos; son solo un poco más difíciles de adivinar que &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Avoid repeated words and characters.</source>
        <translation>Evite repetir palabras y caracteres.</translation>
    </message>
    <message>
        <source>Sequences like abc or 6543 are easy to guess.</source>
        <translation>Las secuencias como abc o 6543 son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Avoid sequences.</source>
        <translation>Evite las secuencias.</translation>
    </message>
    <message>
        <source>Recent years are easy to guess.</source>
        <translation>Los años recientes son fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Avoid recent years, avoid years that are associated with you.</source>
        <translation>Evite los años recientes y los años relacionados con usted.</translation>
    </message>
    <message>
        <source>Dates are often easy to guess.</source>
        <translation>Las fechas suelen ser fáciles de adivinar.</translation>
    </message>
    <message>
        <source>Avoid dates and years that are associated with you.</source>
        <translation>Evite las fechas y los años relacionados con usted.</translation>
    </message>
    <message>
        <source>Very Weak</source>
        <translation>Muy débil</translation>
    </message>
    <message>
        <source>Weak</source>
        <translation>Débil</translation>
    </message>
    <message>
        <source>Fair</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
</context>
<context>
    <name>TestWindow</name>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Save </source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Save log file</source>
        <translation>Guardar archivo de registro</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Unable to get write permissions for %1</source>
        <translation>No se pueden obtener permisos de escritura para %1</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Ostrel log file successfully saved.</source>
        <translation>El archivo de registro de Ostrel se ha guardado correctamente.</translation>
    </message>
</context>
</TS>
