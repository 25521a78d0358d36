<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="47"/>
        <location filename="../../dialogs/aboutdialog.cpp" line="120"/>
        <source> About</source>
        <translation> À propos</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="49"/>
        <source>&lt;p style=&quot;color:#aaaaaa;&quot;&gt;Quibbet 7 is protected by copyright. Copying or passing on the program, or any part of it, without the permission of its authors is not allowed.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:#aaaaaa;&quot;&gt;Quibbet 7 est protégé par le droit d&apos;auteur. Toute copie ou diffusion du programme, en tout ou en partie, sans l&apos;autorisation de ses auteurs est interdite.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="100"/>
        <source>&apos;About&apos; information not available!</source>
        <translation>Les informations « À propos » ne sont pas disponibles !</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="107"/>
        <source>No information about license available!</source>
        <translation>Aucune information sur la licence n&apos;est disponible !</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="117"/>
        <location filename="../../dialogs/aboutdialogform.cpp" line="94"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="118"/>
        <location filename="../../dialogs/aboutdialogform.cpp" line="95"/>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialog.cpp" line="119"/>
        <location filename="../../dialogs/aboutdialogform.cpp" line="96"/>
        <source>HomePage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialogform.cpp" line="93"/>
        <source>Quibbet 7</source>
        <translation>Quibbet 7</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialogform.cpp" line="97"/>
        <source>  Quibbet 7</source>
        <translation>  Quibbet 7</translation>
    </message>
    <message>
        <location filename="../../dialogs/aboutdialogform.cpp" line="98"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveElementDialog</name>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="68"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="256"/>
        <source>Font family</source>
        <translation>Police</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="73"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="257"/>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="81"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="258"/>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="86"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="259"/>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="260"/>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="50"/>
        <source>Description of Active Tag</source>
        <translation>Description de la balise active</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="261"/>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="51"/>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur :</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="262"/>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="54"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="263"/>
        <location filename="../../engine/annotations/activeelementdialog.cpp" line="264"/>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="52"/>
        <source>Add date and time</source>
        <translation>Ajouter la date et l&apos;heure</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="49"/>
        <source>Active Tag</source>
        <translation>Balise active</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementdialogform.cpp" line="53"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveElementsList</name>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Ideas</source>
        <translation>Idées</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="32"/>
        <source>Bugs</source>
        <translation>Bogues</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="34"/>
        <source>Show: </source>
        <translation>Afficher : </translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="37"/>
        <source>only current page</source>
        <translation>page courante seulement</translation>
    </message>
    <message>
        <location filename="../../engine/annotations/activeelementslist.cpp" line="48"/>
        <source>Active Elements List</source>
        <translation>Liste des éléments actifs</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="380"/>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>ConfigDialog</name>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="104"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="106"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="226"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="127"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="227"/>
        <source>Quibbet 7 - Settings</source>
        <translation>Quibbet 7 - Paramètres</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="37"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="38"/>
        <source>Pen Tool</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="39"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="40"/>
        <source>Marker Tool</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="41"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="42"/>
        <source>TextBox Tool</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="43"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="44"/>
        <source>Line Tool</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="45"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="46"/>
        <source>Shape Tool</source>
        <translation>Formes</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="47"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="48"/>
        <source>Snapshot Tool</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="50"/>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="51"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="52"/>
        <source>Syntax</source>
        <translation>Syntaxe</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="53"/>
        <source>Printout</source>
        <translation>Impression</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="54"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="55"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="56"/>
        <source>E-mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="57"/>
        <location filename="../../dialogs/settings/configdialog.cpp" line="58"/>
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/configdialog.cpp" line="225"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DontDialog</name>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="60"/>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="61"/>
        <source>never show this message again</source>
        <translation>ne plus afficher ce message</translation>
    </message>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="62"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="63"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../../dialogs/dontdialogform.cpp" line="64"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>EmailSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="93"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="94"/>
        <source>  E-mail settings:</source>
        <translation>  Paramètres de courriel :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="95"/>
        <source>Client:</source>
        <translation>Client :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="96"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="97"/>
        <source>Use Default</source>
        <translation>Utiliser celui par défaut</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="98"/>
        <source>Attach current file to e-mail</source>
        <translation>Joindre le fichier courant au courriel</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="99"/>
        <source>  Format of attachment:</source>
        <translation>  Format de la pièce jointe :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="100"/>
        <source>ZNL  (Annotated file)</source>
        <translation>ZNL  (fichier annoté)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="101"/>
        <source>PDF  (Portable Document Format)</source>
        <translation>PDF  (format de document portable)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="102"/>
        <source>PNG  (Portable Network Graphics)</source>
        <translation>PNG  (graphique réseau portable)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailsettpanel.cpp" line="103"/>
        <source>Keep original format</source>
        <translation>Conserver le format d&apos;origine</translation>
    </message>
</context>
<context>
    <name>EmailTab</name>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="87"/>
        <source>  E-mail settings:</source>
        <translation>  Paramètres de courriel :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="88"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="89"/>
        <source>Use Default</source>
        <translation>Utiliser celui par défaut</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="90"/>
        <source>Client path:</source>
        <translation>Chemin du client :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="91"/>
        <source>Attach current file to e-mail</source>
        <translation>Joindre le fichier courant au courriel</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="92"/>
        <source>  Format of attachment:</source>
        <translation>  Format de la pièce jointe :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="93"/>
        <source>Keep original format</source>
        <translation>Conserver le format d&apos;origine</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="60"/>
        <source>Select E-mail Client</source>
        <translation>Choisir le client de messagerie</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/emailtab.cpp" line="60"/>
        <source>Executable files: (*)</source>
        <translation>Fichiers exécutables : (*)</translation>
    </message>
</context>
<context>
    <name>FullscreenDialog</name>
    <message>
        <location filename="../../dialogs/fullscreendialog.cpp" line="36"/>
        <source>Standard view</source>
        <translation>Vue standard</translation>
    </message>
    <message>
        <location filename="../../dialogs/fullscreendialog.cpp" line="37"/>
        <source>Quit Quibbet 7</source>
        <translation>Quitter Quibbet 7</translation>
    </message>
</context>
<context>
    <name>GroupDialog</name>
    <message>
        <source>Edit Patterns</source>
        <translation>Modifier les motifs</translation>
    </message>
    <message>
        <source>Patterns:</source>
        <translation>Motifs :</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>New pattern</source>
        <translation>Nouveau motif</translation>
    </message>
    <message>
        <source>New element&apos;s pattern: </source>
        <translation>Motif du nouvel élément : </translation>
    </message>
    <message>
        <source>Edit pattern</source>
        <translation>Modifier le motif</translation>
    </message>
    <message>
        <source>Edit element&apos;s pattern: </source>
        <translation>Motif de l&apos;élément : </translation>
    </message>
</context>
<context>
    <name>IoSystem</name>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="75"/>
        <source>Can&apos;t open file %1
It is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="103"/>
        <location filename="../../engine/pages/iosystem.cpp" line="260"/>
        <source>I/O Error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="104"/>
        <source>Cannot save file %1.
Images of the format %2 can be read but not written: save the page under another name.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Les images au format %2 peuvent être lues mais pas écrites : enregistrez la page sous un autre nom.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="184"/>
        <source>Can&apos;t open file %1
Error code: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Code d&apos;erreur : %2</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="190"/>
        <source>Can&apos;t open file %1
The file is too large to be shown as text.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le fichier est trop volumineux pour être affiché comme texte.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="197"/>
        <source>Can&apos;t read file %1
Error code: %2</source>
        <translation>Impossible de lire le fichier %1
Code d&apos;erreur : %2</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="243"/>
        <source>I/O Warning</source>
        <translation>Avertissement d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="244"/>
        <source>The document %1 contains characters that cannot be written in %2.
Do you want to save it in UTF-8 instead?</source>
        <translation>Le document %1 contient des caractères qui ne peuvent pas être écrits en %2.
Voulez-vous plutôt l&apos;enregistrer en UTF-8 ?</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="261"/>
        <source>Cannot save file %1.
Error code: </source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Code d&apos;erreur : </translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="199"/>
        <source>Can&apos;t save file %1.
The document could not be written in a form that reads back.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Le document n&apos;a pas pu être écrit sous une forme relisible.</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="214"/>
        <source>Can&apos;t save file %1.
Error code: </source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Code d&apos;erreur : </translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="233"/>
        <location filename="../../engine/znl/znlfile.cpp" line="238"/>
        <location filename="../../engine/znl/znlfile.cpp" line="339"/>
        <source>Quibbet 7 I/O Error</source>
        <translation>Quibbet 7 – erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="233"/>
        <source>Cannot open file %1!</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 !</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="239"/>
        <source>Cannot open file %1!
The file is too large.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 !
Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="251"/>
        <location filename="../../engine/znl/znlfile.cpp" line="315"/>
        <source>Quibbet 7 Parse Error</source>
        <translation>Quibbet 7 – erreur d&apos;analyse</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="251"/>
        <location filename="../../engine/znl/znlfile.cpp" line="315"/>
        <source>Wrong format of ZNL file %1!</source>
        <translation>Format du fichier ZNL %1 incorrect !</translation>
    </message>
    <message>
        <location filename="../../engine/znl/znlfile.cpp" line="340"/>
        <source>Link to image file [%1] doesn&apos;t exist!</source>
        <translation>Le lien vers le fichier image [%1] n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1
A line of the file is too long to be shown.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Une ligne du fichier est trop longue pour être affichée.</translation>
    </message>
    <message>
        <source>Cannot open file %1!
Its text is too long to be shown.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 !
Son texte est trop long pour être affiché.</translation>
    </message>
    <message>
        <source>Cannot open file %1!
A text box or tag in it holds more text than it can show.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 !
Une zone de texte ou une balise active qu&apos;il contient a plus de texte qu&apos;elle ne peut en afficher.</translation>
    </message>
    <message>
        <source>Cannot open file %1!
Its text boxes and tags hold more text than a page can show.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 !
Ses zones de texte et balises actives contiennent plus de texte qu&apos;une page ne peut en afficher.</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
A text box or tag holds more text than it can show.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Une zone de texte ou une balise active a plus de texte qu&apos;elle ne peut en afficher.</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
Its text boxes and tags hold more text than a page can show.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Ses zones de texte et balises actives contiennent plus de texte qu&apos;une page ne peut en afficher.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="317"/>
        <source>The page is too small or too large to be made into a picture.</source>
        <translation>La page est trop petite ou trop grande pour en faire une image.</translation>
    </message>
    <message>
        <location filename="../../engine/pages/iosystem.cpp" line="332"/>
        <source>The picture could not be encoded as %1.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée en %1.</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1
The file has more than %L2 lines, too many to be shown.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le fichier a plus de %L2 lignes, trop pour être affiché.</translation>
    </message>
    <message>
        <source>Cannot save file %1.
%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
%2</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
%2</translation>
    </message>
    <message>
        <source>A line of the document is longer than %L1 characters: the file could not be opened again.</source>
        <translation>Une ligne du document dépasse %L1 caractères : le fichier ne pourrait plus être ouvert.</translation>
    </message>
    <message>
        <source>The document has more than %L1 lines: the file could not be opened again.</source>
        <translation>Le document a plus de %L1 lignes : le fichier ne pourrait plus être ouvert.</translation>
    </message>
    <message>
        <source>The document is too large: the file could not be opened again.</source>
        <translation>Le document est trop volumineux : le fichier ne pourrait plus être ouvert.</translation>
    </message>
    <message>
        <source>The document %1 holds bytes that are not valid %2, shown as %3.
Do you want to save it with replacement characters in their place?</source>
        <translation>Le document %1 contient des octets qui ne sont pas valides en %2, affichés comme %3.
Voulez-vous l&apos;enregistrer avec des caractères de remplacement à leur place ?</translation>
    </message>
</context>
<context>
    <name>LineAndBracketSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="67"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="68"/>
        <source>  Line / Bracket settings:</source>
        <translation>  Paramètres des lignes / accolades :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="69"/>
        <source>Line width:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="70"/>
        <source>Line style:</source>
        <translation>Style de trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="71"/>
        <source>Switch on antialiasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbracketsettpanel.cpp" line="72"/>
        <source>Show selection</source>
        <translation>Afficher la sélection</translation>
    </message>
</context>
<context>
    <name>LineAndBracketTab</name>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="49"/>
        <source>  Line / bracket settings:</source>
        <translation>  Paramètres des lignes / accolades :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="50"/>
        <source>Line width:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="51"/>
        <source>Line style:</source>
        <translation>Style de trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="52"/>
        <source>Switch on antialiasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/lineandbrackettab.cpp" line="53"/>
        <source>Show selection</source>
        <translation>Afficher la sélection</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="14"/>
        <source>Solid</source>
        <translation>Continu</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="15"/>
        <source>Dash</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="16"/>
        <source>Dot</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="17"/>
        <source>Dash Dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="18"/>
        <source>Dash Dot Dot</source>
        <translation>Tiret-point-point</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="342"/>
        <source>New Text File</source>
        <translation>Nouveau fichier texte</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="343"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="344"/>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="345"/>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="346"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="347"/>
        <source>Export to PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="348"/>
        <source>Print Preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="349"/>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="350"/>
        <source>Send E-mail...</source>
        <translation>Envoyer par e-mail...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="351"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="353"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="354"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="355"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="356"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="357"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="358"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="359"/>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="360"/>
        <source>Delete All Annotations...</source>
        <translation>Supprimer toutes les annotations...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="362"/>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="363"/>
        <source>Marker</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="364"/>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="365"/>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="366"/>
        <source>Text Mode</source>
        <translation>Mode texte</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="367"/>
        <source>Transformation Mode</source>
        <translation>Mode transformation</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="369"/>
        <source>Simple </source>
        <translation>Simple </translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="370"/>
        <source>Simple Line</source>
        <translation>Ligne simple</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="371"/>
        <source>Empty Circles</source>
        <translation>Cercles vides</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="372"/>
        <source>Filled Circles</source>
        <translation>Cercles pleins</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="373"/>
        <source>Empty / Filled Circle</source>
        <translation>Cercle vide / plein</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="374"/>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="375"/>
        <source>Double Arrow</source>
        <translation>Double flèche</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="376"/>
        <source>Empty Circle / Arrow</source>
        <translation>Cercle vide / flèche</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="377"/>
        <source>Filled Circle / Arrow</source>
        <translation>Cercle plein / flèche</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="379"/>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="380"/>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="381"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="382"/>
        <source>Curly</source>
        <translation>Accolade</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="383"/>
        <source>Square</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="385"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="386"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="393"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="394"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="387"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="388"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="395"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="396"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="401"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="402"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="389"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="390"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="397"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="398"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="403"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="404"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="391"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="392"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="399"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="400"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="405"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="406"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="407"/>
        <location filename="../../mainwindow/mainwindowform.cpp" line="408"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="410"/>
        <source>Pen...</source>
        <translation>Stylo...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="411"/>
        <source>Marker...</source>
        <translation>Surligneur...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="412"/>
        <source>Text Box...</source>
        <translation>Zone de texte...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="413"/>
        <source>Line...</source>
        <translation>Ligne...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="414"/>
        <source>Shape...</source>
        <translation>Forme...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="415"/>
        <source>Snapshot...</source>
        <translation>Capture d&apos;écran...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="416"/>
        <source>Page View...</source>
        <translation>Affichage de la page...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="417"/>
        <source>Syntax Highlighting...</source>
        <translation>Coloration syntaxique...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="418"/>
        <source>Printout...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="419"/>
        <source>E-mail...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="420"/>
        <source>General...</source>
        <translation>Général...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="421"/>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="422"/>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="423"/>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="424"/>
        <source>Francais</source>
        <translation>Français</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="426"/>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="427"/>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="428"/>
        <source>Full Screen Mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="429"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="430"/>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="431"/>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="432"/>
        <source>Hide Annotations</source>
        <translation>Masquer les annotations</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="433"/>
        <source>Customize...</source>
        <translation>Personnaliser...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="435"/>
        <source>Snapshot Tool</source>
        <translation>Outil de capture d&apos;écran</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="436"/>
        <source>&amp;Online Support...</source>
        <translation>Aide en &amp;ligne...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="437"/>
        <source>Quibbet 7 Website...</source>
        <translation>Site web de Quibbet 7...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="438"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="440"/>
        <source>List of Active Tags</source>
        <translation>Liste des balises actives</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="441"/>
        <source>Show Statistics...</source>
        <translation>Afficher les statistiques...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="443"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="444"/>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="445"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="446"/>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="447"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="448"/>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="449"/>
        <source>Bracket</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="450"/>
        <source>Predefined Pens</source>
        <translation>Stylos prédéfinis</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="451"/>
        <source>Predefined Markers</source>
        <translation>Surligneurs prédéfinis</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="452"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="453"/>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="454"/>
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="455"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="456"/>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="457"/>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <location filename="../../mainwindow/mainwindowform.cpp" line="458"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>MarkerSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="64"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="65"/>
        <source>  Marker settings:</source>
        <translation>  Paramètres du surligneur :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="66"/>
        <source>Line width:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="67"/>
        <source>Transparency [%]:</source>
        <translation>Transparence [%] :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="68"/>
        <source>Switch on antialiasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="70"/>
        <source>Switch on line smoothing (reduces size of output file)</source>
        <translation>Activer le lissage des traits (réduit la taille du fichier de sortie)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markersettpanel.cpp" line="71"/>
        <source>Show selection</source>
        <translation>Afficher la sélection</translation>
    </message>
</context>
<context>
    <name>MarkerTab</name>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="39"/>
        <source>  Marker settings:</source>
        <translation>  Paramètres du surligneur :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="40"/>
        <source>Line width:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="41"/>
        <source>Transparency [%]:</source>
        <translation>Transparence [%] :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="42"/>
        <source>Switch on antialiasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="43"/>
        <source>Switch on line smoothing (reduces size of output file)</source>
        <translation>Activer le lissage des traits (réduit la taille du fichier de sortie)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/markertab.cpp" line="44"/>
        <source>Show selection</source>
        <translation>Afficher la sélection</translation>
    </message>
</context>
<context>
    <name>OtherSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="82"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="83"/>
        <source>  Export to:</source>
        <translation>  Exporter vers :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="84"/>
        <source>PDF (Portable Document Format)</source>
        <translation>PDF (format de document portable)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="85"/>
        <source>PS (PostScript)</source>
        <translation>PS (PostScript)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="86"/>
        <source>  Other settings:</source>
        <translation>  Autres paramètres :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="87"/>
        <source>Number of recent files:</source>
        <translation>Nombre de fichiers récents :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="88"/>
        <source>Tabs position:</source>
        <translation>Position des onglets :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="89"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="90"/>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="91"/>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="92"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="94"/>
        <source>Switch to fullscreen mode at startup</source>
        <translation>Passer en plein écran au démarrage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="95"/>
        <source>Synchronize Annotations with text</source>
        <translation>Synchroniser les annotations avec le texte</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othersettpanel.cpp" line="97"/>
        <source>Warn before all Annotations removal</source>
        <translation>Avertir avant de supprimer toutes les annotations</translation>
    </message>
</context>
<context>
    <name>OtherTab</name>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="63"/>
        <source>  Export to:</source>
        <translation>  Exporter vers :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="64"/>
        <source>Number of recent files to remember:</source>
        <translation>Nombre de fichiers récents à retenir :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="65"/>
        <source>Tabs position:</source>
        <translation>Position des onglets :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="9"/>
        <location filename="../../dialogs/settings/othertab.cpp" line="29"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="9"/>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="10"/>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="10"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="70"/>
        <source>Switch to fullscreen mode at startup</source>
        <translation>Passer en plein écran au démarrage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="71"/>
        <source>Keep annotations in synchro with text</source>
        <translation>Garder les annotations synchronisées avec le texte</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/othertab.cpp" line="72"/>
        <source>Warn before all Annotations removal</source>
        <translation>Avertir avant de supprimer toutes les annotations</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <location filename="../../engine/pages/page.cpp" line="133"/>
        <source>I/O Error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location filename="../../engine/pages/page.cpp" line="134"/>
        <source>File %1 not found or its format is currently unsupported!</source>
        <translation>Fichier %1 introuvable ou son format n&apos;est pas encore pris en charge !</translation>
    </message>
    <message>
        <location filename="../../engine/pages/page.cpp" line="168"/>
        <source>Document [%1] contains annotations.
Do you want to save it as an &apos;Annotated&apos; ZNL file?</source>
        <translation>Le document [%1] contient des annotations.
Voulez-vous l&apos;enregistrer comme fichier ZNL « annoté » ?</translation>
    </message>
    <message>
        <location filename="../../engine/pages/page.cpp" line="188"/>
        <source>I/O Warning</source>
        <translation>Avertissement d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location filename="../../engine/pages/page.cpp" line="188"/>
        <source>Can&apos;t save file %1</source>
        <translation>Impossible d&apos;enregistrer le fichier %1</translation>
    </message>
    <message>
        <location filename="../../engine/print/pageprint.cpp" line="131"/>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagesearch.cpp" line="42"/>
        <source>Search Text</source>
        <translation>Rechercher du texte</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagesearch.cpp" line="42"/>
        <source>Document searching finished.</source>
        <translation>Recherche dans le document terminée.</translation>
    </message>
</context>
<context>
    <name>PageStack</name>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="48"/>
        <source>Close File</source>
        <translation>Fermer le fichier</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="49"/>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="50"/>
        <source>Close Other Files</source>
        <translation>Fermer les autres fichiers</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="105"/>
        <source>Quibbet7 Files (*.znl);;</source>
        <translation>Fichiers Quibbet7 (*.znl);;</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="105"/>
        <source>Image Files (</source>
        <translation>Fichiers image (</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="106"/>
        <source>All Files (*);;</source>
        <translation>Tous les fichiers (*);;</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="132"/>
        <source>Save As File</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <location filename="../../engine/pages/pagestack.cpp" line="154"/>
        <source>Document [%1] has been modified.
Do you want to save changes?</source>
        <translation>Le document [%1] a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>PageViewSettPanel</name>
    <message>
        <source>  Default page settings:</source>
        <translation>  Paramètres de page par défaut :</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <source>  Current page font settings:</source>
        <translation>  Police de la page courante :</translation>
    </message>
</context>
<context>
    <name>PageViewTab</name>
    <message>
        <source>  Default page settings:</source>
        <translation>  Paramètres de page par défaut :</translation>
    </message>
    <message>
        <source>Font family:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Couleur du texte :</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Couleur de fond :</translation>
    </message>
    <message>
        <source>Show line numbers</source>
        <translation>Afficher les numéros de ligne</translation>
    </message>
    <message>
        <source>  Current page font settings:</source>
        <translation>  Police de la page courante :</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
</context>
<context>
    <name>PenSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="63"/>
        <source>Pen Settings</source>
        <translation>Paramètres du stylo</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="64"/>
        <source>  Pen settings:</source>
        <translation>  Paramètres du stylo :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="65"/>
        <source>Line width:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="66"/>
        <source>Transparency [%]:</source>
        <translation>Transparence [%] :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="67"/>
        <source>Switch on antialiasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="69"/>
        <source>Switch on line smoothing (reduces size of output file)</source>
        <translation>Activer le lissage des traits (réduit la taille du fichier de sortie)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pensettpanel.cpp" line="70"/>
        <source>Show selection</source>
        <translation>Afficher la sélection</translation>
    </message>
</context>
<context>
    <name>PenTab</name>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="41"/>
        <source>  Pen settings:</source>
        <translation>  Paramètres du stylo :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="42"/>
        <source>Line width:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="43"/>
        <source>Transparency [%]:</source>
        <translation>Transparence [%] :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="44"/>
        <source>Switch on antialiasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="45"/>
        <source>Switch on line smoothing (reduces size of output file)</source>
        <translation>Activer le lissage des traits (réduit la taille du fichier de sortie)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/pentab.cpp" line="46"/>
        <source>Show selection</source>
        <translation>Afficher la sélection</translation>
    </message>
</context>
<context>
    <name>PrintSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="69"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="70"/>
        <source>  Printout settings:</source>
        <translation>  Paramètres d&apos;impression :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="71"/>
        <source>Print header:</source>
        <translation>Imprimer l&apos;en-tête :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="72"/>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="73"/>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="74"/>
        <source>Page numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="75"/>
        <source>Print Annotations</source>
        <translation>Imprimer les annotations</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printsettpanel.cpp" line="76"/>
        <source>Print line numbers</source>
        <translation>Imprimer les numéros de ligne</translation>
    </message>
</context>
<context>
    <name>PrintTab</name>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="52"/>
        <source>  Printout settings:</source>
        <translation>  Paramètres d&apos;impression :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="53"/>
        <source>Print header:</source>
        <translation>Imprimer l&apos;en-tête :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="54"/>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="55"/>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="56"/>
        <source>Page numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="57"/>
        <source>Print Annotations</source>
        <translation>Imprimer les annotations</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/printtab.cpp" line="58"/>
        <source>Print line numbers</source>
        <translation>Imprimer les numéros de ligne</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../engine/core/logger.cpp" line="201"/>
        <source>Application Crashed</source>
        <translation>Plantage de l&apos;application</translation>
    </message>
    <message>
        <location filename="../../engine/core/logger.cpp" line="202"/>
        <source>Ooops, Quibbet 7 crashed! Please, send files &apos;sys\logs\dumped.dat&apos; and       &apos;sys\logs\log.dat&apos; to the Quibbet 7 support team. This will help to find the reason of this behavior.</source>
        <translation>Oups, Quibbet 7 s&apos;est planté ! Veuillez envoyer les fichiers &apos;sys\logs\dumped.dat&apos; et &apos;sys\logs\log.dat&apos; à l&apos;équipe d&apos;assistance de Quibbet 7. Cela aidera à trouver la cause de ce comportement.</translation>
    </message>
    <message>
        <source>Ooops, Quibbet 7 crashed! No crash report could be written: the folder for the log files was missing or could not be written.</source>
        <translation>Oups, Quibbet 7 s&apos;est planté ! Aucun rapport de plantage n&apos;a pu être écrit : le dossier des fichiers journaux manquait ou n&apos;était pas accessible en écriture.</translation>
    </message>
    <message>
        <source>Ooops, Quibbet 7 crashed! Please, send files &apos;%1&apos; and &apos;%2&apos; to the Quibbet 7 support team. This will help to find the reason of this behavior.</source>
        <translation>Oups, Quibbet 7 s&apos;est planté ! Veuillez envoyer les fichiers &apos;%1&apos; et &apos;%2&apos; à l&apos;équipe d&apos;assistance de Quibbet 7. Cela aidera à trouver la cause de ce comportement.</translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="538"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="539"/>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="540"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="541"/>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="542"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="543"/>
        <source>Dark green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="544"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="545"/>
        <source>Dark blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="546"/>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="547"/>
        <source>Dark cyan</source>
        <translation>Cyan foncé</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="548"/>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="549"/>
        <source>Dark magenta</source>
        <translation>Magenta foncé</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="550"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="551"/>
        <source>Dark yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="552"/>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="553"/>
        <source>Dark gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="554"/>
        <source>Light gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <location filename="../../dialogs/qtcolorpicker.cpp" line="564"/>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>QtToolBarDialog</name>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="104"/>
        <source>Customize Toolbars</source>
        <translation>Personnaliser les barres d&apos;outils</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="105"/>
        <source>Toolbars:</source>
        <translation>Barres d&apos;outils :</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="106"/>
        <source>Actions:</source>
        <translation>Actions :</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="107"/>
        <source>Show this toolbar</source>
        <translation>Afficher cette barre</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="108"/>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="109"/>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="110"/>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="114"/>
        <location filename="../../mainwindow/qttoolbardialog.cpp" line="216"/>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="33"/>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="35"/>
        <source>There is no permission to write in the folder %1.</source>
        <translation>Il n&apos;y a pas la permission d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="37"/>
        <source>The folder %1 cannot be written to: it is on a read-only file system.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 : il se trouve sur un système de fichiers en lecture seule.</translation>
    </message>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="40"/>
        <source>There is no space left on the disk of the folder %1.</source>
        <translation>Il ne reste plus d&apos;espace sur le disque du dossier %1.</translation>
    </message>
    <message>
        <location filename="../../engine/core/savefile.cpp" line="48"/>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>SaveName</name>
    <message>
        <location filename="../../engine/core/savename.cpp" line="21"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>ScreenShotTool</name>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="39"/>
        <source>Unsupported image format.</source>
        <translation>Format d&apos;image non pris en charge.</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="122"/>
        <source>(w: %1, h: %2)</source>
        <translation>(l : %1, h : %2)</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="201"/>
        <source>The printer cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;imprimante.</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="224"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="224"/>
        <source>Selected area has been copied to the clipboard!</source>
        <translation>La zone sélectionnée a été copiée dans le presse-papiers !</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="235"/>
        <source>Image Files </source>
        <translation>Fichiers d&apos;image </translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="236"/>
        <source>Portable Document Format (*.pdf);;</source>
        <translation>Portable Document Format (*.pdf);;</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="236"/>
        <source>Postscript (*.ps);;</source>
        <translation>PostScript (*.ps);;</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="237"/>
        <source>Save As File</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="271"/>
        <source>I/O Error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location filename="../../engine/tools/screenshottool.cpp" line="271"/>
        <source>Cannot save file %1.
%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
%2</translation>
    </message>
</context>
<context>
    <name>ScreenshotSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="57"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="58"/>
        <source>  Snapshot tool settings:</source>
        <translation>  Paramètres de la capture d&apos;écran :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="60"/>
        <source>Copy captured view to clipboard</source>
        <translation>Copier la vue capturée dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="61"/>
        <source>Save captured view to file</source>
        <translation>Enregistrer la vue capturée dans un fichier</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="63"/>
        <source>Send captured view via e-mail</source>
        <translation>Envoyer la vue capturée par courriel</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="65"/>
        <source>Use Snapshot tool once (switch to previous tool)</source>
        <translation>Utiliser la capture d&apos;écran une seule fois (revenir à l&apos;outil précédent)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshotsettpanel.cpp" line="67"/>
        <source>Inform about captured view in clipboard</source>
        <translation>Signaler la vue capturée dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>ScreenshotTab</name>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="53"/>
        <source>  Snapshot tool settings:</source>
        <translation>  Paramètres de la capture d&apos;écran :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="54"/>
        <source>Copy captured view to clipboard</source>
        <translation>Copier la vue capturée dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="55"/>
        <source>Save captured view to file</source>
        <translation>Enregistrer la vue capturée dans un fichier</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="56"/>
        <source>Send captured view via e-mail</source>
        <translation>Envoyer la vue capturée par courriel</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="57"/>
        <source>Use Snapshot tool once (switch to previous tool)</source>
        <translation>Utiliser la capture d&apos;écran une seule fois (revenir à l&apos;outil précédent)</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/screenshottab.cpp" line="58"/>
        <source>Inform about captured view in clipboard</source>
        <translation>Signaler la vue capturée dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>ShapeSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="72"/>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="73"/>
        <source>  Rectangle / Ellipse settings:</source>
        <translation>  Paramètres des rectangles / ellipses :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="74"/>
        <source>Line width:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="75"/>
        <source>Line style:</source>
        <translation>Style de trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="76"/>
        <source>Transparency [%]:</source>
        <translation>Transparence [%] :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="77"/>
        <source>Switch on antialiasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapesettpanel.cpp" line="78"/>
        <source>Show selection</source>
        <translation>Afficher la sélection</translation>
    </message>
</context>
<context>
    <name>ShapeTab</name>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="47"/>
        <source>  Rectangle and Ellipse settings:</source>
        <translation>  Paramètres des rectangles et ellipses :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="48"/>
        <source>Line thickness:</source>
        <translation>Épaisseur du trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="49"/>
        <source>Line style:</source>
        <translation>Style de trait :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="50"/>
        <source>Transparency [%]:</source>
        <translation>Transparence [%] :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/shapetab.cpp" line="51"/>
        <source>Switch on antialiasing</source>
        <translation>Activer l&apos;anticrénelage</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="14"/>
        <source>Solid</source>
        <translation>Continu</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="15"/>
        <source>Dash</source>
        <translation>Tirets</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="16"/>
        <source>Dot</source>
        <translation>Pointillé</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="17"/>
        <source>Dash Dot</source>
        <translation>Tiret-point</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/penstyleentries.cpp" line="18"/>
        <source>Dash Dot Dot</source>
        <translation>Tiret-point-point</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="27"/>
        <source>comments</source>
        <translation>commentaires</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="29"/>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="31"/>
        <source>empty lines</source>
        <translation>lignes vides</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="238"/>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticschart.cpp" line="294"/>
        <source>Total # of lines: %1</source>
        <translation>Nombre total de lignes : %1</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="30"/>
        <location filename="../../dialogs/statisticsdialog.cpp" line="194"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="31"/>
        <location filename="../../dialogs/statisticsdialog.cpp" line="204"/>
        <location filename="../../dialogs/statisticsdialog.cpp" line="228"/>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="41"/>
        <source>Folion - Source Code Statistics</source>
        <translation>Folion – statistiques du code source</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>Tot Lines</source>
        <translation>Lignes tot.</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>Cod Lines</source>
        <translation>Lignes code</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>Com Lines</source>
        <translation>Lignes comm.</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="48"/>
        <source>Emp Lines</source>
        <translation>Lignes vides</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="194"/>
        <source>The statistics could not be printed.</source>
        <translation>Les statistiques n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="206"/>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../dialogs/statisticsdialog.cpp" line="228"/>
        <source>Cannot write file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>SyntaxFile</name>
    <message>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="95"/>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="101"/>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="106"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="96"/>
        <source>Syntax file for .%1 doesn&apos;t exist!</source>
        <translation>Le fichier de syntaxe pour .%1 n&apos;existe pas !</translation>
    </message>
    <message>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="101"/>
        <source>Can&apos;t open syntax file: %1 !</source>
        <translation>Impossible d&apos;ouvrir le fichier de syntaxe : %1 !</translation>
    </message>
    <message>
        <location filename="../../engine/syntax/syntaxfile.cpp" line="106"/>
        <source>Format of syntax file &apos;%1&apos; is wrong!</source>
        <translation>Le format du fichier de syntaxe « %1 » est incorrect !</translation>
    </message>
    <message>
        <source>The pattern &quot;%1&quot; holds a control character that a syntax file cannot hold.</source>
        <translation>Le motif « %1 » contient un caractère de contrôle qu&apos;un fichier de syntaxe ne peut pas contenir.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>SyntaxSettPanel</name>
    <message>
        <source>  Syntax highlighting:</source>
        <translation>  Coloration syntaxique :</translation>
    </message>
    <message>
        <source>File extension:</source>
        <translation>Extension de fichier :</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouvelle...</translation>
    </message>
    <message>
        <source>Highlighted elements:</source>
        <translation>Éléments colorés :</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Couleur de fond...</translation>
    </message>
    <message>
        <source>Highlight syntax by default</source>
        <translation>Colorer la syntaxe par défaut</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>SyntaxTab</name>
    <message>
        <source>  Syntax highlighting:</source>
        <translation>  Coloration syntaxique :</translation>
    </message>
    <message>
        <source>File extension:</source>
        <translation>Extension de fichier :</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouvelle...</translation>
    </message>
    <message>
        <source>Highlighted elements:</source>
        <translation>Éléments colorés :</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Background Color...</source>
        <translation>Couleur de fond...</translation>
    </message>
    <message>
        <source>Highlight syntax by default</source>
        <translation>Colorer la syntaxe par défaut</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Can&apos;t save these syntax files; they keep their old contents:
%1</source>
        <translation>Impossible d&apos;enregistrer ces fichiers de syntaxe ; ils gardent leur contenu précédent :
%1</translation>
    </message>
    <message>
        <source>Register extension</source>
        <translation>Enregistrer une extension</translation>
    </message>
    <message>
        <source>New file extension: </source>
        <translation>Nouvelle extension de fichier : </translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a file extension. It becomes the name of a syntax file, so it must not be empty or too long and must not contain &quot;/&quot;, &quot;\&quot;, &quot;..&quot;, control characters or any of &lt; &gt; : &quot; | ? *</source>
        <translation>« %1 » ne peut pas servir d&apos;extension de fichier. Elle devient le nom d&apos;un fichier de syntaxe : elle ne doit être ni vide ni trop longue et ne doit contenir ni « / », ni « \ », ni « .. », ni caractères de contrôle, ni aucun de &lt; &gt; : &quot; | ? *</translation>
    </message>
    <message>
        <source>This file extension is already registered!</source>
        <translation>Cette extension de fichier est déjà enregistrée !</translation>
    </message>
    <message>
        <source>The syntax file %1 exists but cannot be read (%2); it is left as it is.</source>
        <translation>Le fichier de syntaxe %1 existe mais ne peut pas être lu (%2) ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>A syntax file keeps only whether an element is bold or normal. The family, size, slant and effects of the font you chose, and a weight other than these two, are not kept.</source>
        <translation>Un fichier de syntaxe ne garde que le fait qu&apos;un élément soit en gras ou normal. La famille, la taille, l&apos;inclinaison et les effets de la police choisie, ainsi qu&apos;une graisse autre que ces deux-là, ne sont pas gardés.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; stays as it was.</source>
        <translation>« %1 » reste tel quel.</translation>
    </message>
    <message>
        <source>Show &quot;%1&quot; in bold?</source>
        <translation>Afficher « %1 » en gras ?</translation>
    </message>
    <message>
        <source>Show &quot;%1&quot; without bold?</source>
        <translation>Afficher « %1 » sans gras ?</translation>
    </message>
</context>
<context>
    <name>Tavrin</name>
    <message>
        <location filename="../../mainwindow/tavrin.cpp" line="104"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="23"/>
        <source>Line Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin.cpp" line="109"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="25"/>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="116"/>
        <source>Quibbet 7 Files (*.znl);;</source>
        <translation>Fichiers Quibbet 7 (*.znl);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="117"/>
        <source>Image Files (</source>
        <translation>Fichiers image (</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="118"/>
        <source>Text Files (*.txt);;</source>
        <translation>Fichiers texte (*.txt);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="119"/>
        <source>C/C++ Files (*.c *.c++ *.cc *.cpp *.h);;</source>
        <translation>Fichiers C/C++ (*.c *.c++ *.cc *.cpp *.h);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="120"/>
        <source>C# Files (*.cs);;</source>
        <translation>Fichiers C# (*.cs);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="121"/>
        <source>Fortran Files (*.f);;</source>
        <translation>Fichiers Fortran (*.f);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="122"/>
        <source>Java Files (*.java);;</source>
        <translation>Fichiers Java (*.java);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="123"/>
        <source>Perl Files (*.pl);;</source>
        <translation>Fichiers Perl (*.pl);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="124"/>
        <source>PHP Files (*.php *.phps);;</source>
        <translation>Fichiers PHP (*.php *.phps);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="125"/>
        <source>Python Files (*.py);;</source>
        <translation>Fichiers Python (*.py);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="126"/>
        <source>Ruby Files (*.rb);;</source>
        <translation>Fichiers Ruby (*.rb);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="128"/>
        <source>All Files (*);;</source>
        <translation>Tous les fichiers (*);;</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="145"/>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="148"/>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="366"/>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="422"/>
        <location filename="../../mainwindow/tavrin_print.cpp" line="125"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_files.cpp" line="423"/>
        <source>All annotations will be removed! There is no way to revert the operation. 
Do you want to continue?</source>
        <translation>Toutes les annotations seront supprimées ! Cette opération est irréversible. 
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="27"/>
        <source>The page could not be printed.</source>
        <translation>La page n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="33"/>
        <source>I/O Error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="33"/>
        <source>Cannot save file %1.
%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
%2</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="71"/>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="71"/>
        <source>Export to PS</source>
        <translation>Exporter en PS</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="126"/>
        <source>Quibbet 7 couldn&apos;t detect default e-mail client on your system.
          Please, setup path using: Settings -&gt; E-mail</source>
        <translation>Quibbet 7 n&apos;a pas pu détecter le client de messagerie par défaut de votre système.
          Veuillez indiquer son chemin dans : Paramètres -&gt; E-mail</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_print.cpp" line="140"/>
        <source>The e-mail client %1 could not be started.
Please, check its path in: Settings -&gt; E-mail</source>
        <translation>Le client de messagerie %1 n&apos;a pas pu être démarré.
Veuillez vérifier son chemin dans : Paramètres -&gt; E-mail</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="19"/>
        <source>Idea</source>
        <translation>Idée</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="19"/>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="20"/>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="20"/>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="21"/>
        <source>Bug</source>
        <translation>Bogue</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="48"/>
        <location filename="../../mainwindow/tavrin_tags.cpp" line="73"/>
        <source>Add Active Tag</source>
        <translation>Ajouter une balise active</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="35"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="160"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="47"/>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="36"/>
        <source>New Text File</source>
        <translation>Nouveau fichier texte</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="37"/>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="38"/>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="39"/>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="40"/>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="41"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="42"/>
        <source>Export to PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="43"/>
        <source>Print Preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="44"/>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="45"/>
        <source>Send E-mail...</source>
        <translation>Envoyer par e-mail...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="46"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="48"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="161"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="59"/>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="49"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="50"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="51"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="52"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="53"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="54"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="55"/>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="56"/>
        <source>Delete All Annotations...</source>
        <translation>Supprimer toutes les annotations...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="58"/>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="59"/>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="60"/>
        <source>Marker</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="61"/>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="62"/>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="63"/>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="64"/>
        <source>Bracket</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="65"/>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="66"/>
        <source>Predefined Pens</source>
        <translation>Stylos prédéfinis</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="67"/>
        <source>Predefined Markers</source>
        <translation>Surligneurs prédéfinis</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="68"/>
        <source>Text Mode</source>
        <translation>Mode texte</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="69"/>
        <source>Transformation Mode</source>
        <translation>Mode transformation</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="71"/>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="72"/>
        <source>Simple Line</source>
        <translation>Ligne simple</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="73"/>
        <source>Empty Circles</source>
        <translation>Cercles vides</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="74"/>
        <source>Filled Circles</source>
        <translation>Cercles pleins</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="75"/>
        <source>Empty / Filled Circle</source>
        <translation>Cercle vide / plein</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="76"/>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="77"/>
        <source>Double Arrow</source>
        <translation>Double flèche</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="78"/>
        <source>Empty Circle / Arrow</source>
        <translation>Cercle vide / flèche</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="79"/>
        <source>Filled Circle / Arrow</source>
        <translation>Cercle plein / flèche</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="81"/>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="82"/>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="83"/>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="84"/>
        <source>Curly</source>
        <translation>Accolade</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="85"/>
        <source>Curly Bracket</source>
        <translation>Accolade</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="86"/>
        <source>Square</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="87"/>
        <source>Square Bracket</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="89"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="97"/>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="90"/>
        <source>Thin Black Pen</source>
        <translation>Stylo noir fin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="91"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="99"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="105"/>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="92"/>
        <source>Thin Red Pen</source>
        <translation>Stylo rouge fin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="93"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="101"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="107"/>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="94"/>
        <source>Thin Green Pen</source>
        <translation>Stylo vert fin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="95"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="103"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="109"/>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="96"/>
        <source>Thin Blue Pen</source>
        <translation>Stylo bleu fin</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="98"/>
        <source>Medium Black Pen</source>
        <translation>Stylo noir moyen</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="100"/>
        <source>Medium Red Pen</source>
        <translation>Stylo rouge moyen</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="102"/>
        <source>Medium Green Pen</source>
        <translation>Stylo vert moyen</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="104"/>
        <source>Medium Blue Pen</source>
        <translation>Stylo bleu moyen</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="106"/>
        <source>Red Marker</source>
        <translation>Surligneur rouge</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="108"/>
        <source>Green Marker</source>
        <translation>Surligneur vert</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="110"/>
        <source>Blue Marker</source>
        <translation>Surligneur bleu</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="111"/>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="112"/>
        <source>Yellow Marker</source>
        <translation>Surligneur jaune</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="114"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="115"/>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="116"/>
        <source>Pen...</source>
        <translation>Stylo...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="117"/>
        <source>Marker...</source>
        <translation>Surligneur...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="118"/>
        <source>Text Box...</source>
        <translation>Zone de texte...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="119"/>
        <source>Line...</source>
        <translation>Ligne...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="120"/>
        <source>Shape...</source>
        <translation>Forme...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="121"/>
        <source>Snapshot...</source>
        <translation>Capture d&apos;écran...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="122"/>
        <source>Page View...</source>
        <translation>Affichage de la page...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="123"/>
        <source>Syntax Highlighting...</source>
        <translation>Coloration syntaxique...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="124"/>
        <source>Printout...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="125"/>
        <source>E-mail...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="126"/>
        <source>General...</source>
        <translation>Général...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="127"/>
        <source>Change Language...</source>
        <translation>Changer de langue...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="129"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="162"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="65"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="130"/>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="131"/>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="132"/>
        <source>Full Screen Mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="133"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="134"/>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="135"/>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="136"/>
        <source>Hide Annotations</source>
        <translation>Masquer les annotations</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="137"/>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="138"/>
        <source>Customize Toolbars...</source>
        <translation>Personnaliser les barres d&apos;outils...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="140"/>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="141"/>
        <source>Snapshot Tool</source>
        <translation>Outil de capture d&apos;écran</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="143"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="169"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="109"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="144"/>
        <source>Online Support...</source>
        <translation>Aide en ligne...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="145"/>
        <source>Quibbet 7 Website...</source>
        <translation>Site web de Quibbet 7...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="146"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="148"/>
        <source>List of Active Tags</source>
        <translation>Liste des balises actives</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="163"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="80"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="164"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="84"/>
        <source>Basic Tools</source>
        <translation>Outils de base</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="165"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="178"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="92"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="171"/>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="166"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="179"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="95"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="172"/>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="167"/>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="180"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="100"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="173"/>
        <source>Brackets</source>
        <translation>Crochets et accolades</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="168"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="103"/>
        <source>Pens and Markers</source>
        <translation>Stylos et surligneurs</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="170"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="114"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="181"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="174"/>
        <source>StdTools</source>
        <translation>Outils standard</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="186"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="158"/>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="188"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="159"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="190"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="160"/>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="192"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="161"/>
        <source>Whole Words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="194"/>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="69"/>
        <source>Actual Page Size</source>
        <translation>Taille réelle de la page</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="196"/>
        <source>Highlight Syntax</source>
        <translation>Coloration syntaxique</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_texts.cpp" line="198"/>
        <source>Unlock Document</source>
        <translation>Déverrouiller le document</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="190"/>
        <source>        </source>
        <translation>        </translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="193"/>
        <source>MOD</source>
        <translation>MOD</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="209"/>
        <source>Unlock document</source>
        <translation>Déverrouiller le document</translation>
    </message>
    <message>
        <location filename="../../mainwindow/tavrin_toolbars.cpp" line="217"/>
        <source>Highlight syntax</source>
        <translation>Coloration syntaxique</translation>
    </message>
</context>
<context>
    <name>TextBoxSettPanel</name>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="73"/>
        <source>TextBox Settings</source>
        <translation>Paramètres de la zone de texte</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="74"/>
        <source>  TextBox settings:</source>
        <translation>  Paramètres de la zone de texte :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="75"/>
        <source>Font family:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="76"/>
        <source>Font size:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxsettpanel.cpp" line="78"/>
        <source>Use TextBox tool once (switch to previous tool)</source>
        <translation>Utiliser la zone de texte une seule fois (revenir à l&apos;outil précédent)</translation>
    </message>
</context>
<context>
    <name>TextBoxTab</name>
    <message>
        <location filename="../../dialogs/settings/textboxtab.cpp" line="76"/>
        <source>  TextBox settings:</source>
        <translation>  Paramètres de la zone de texte :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxtab.cpp" line="77"/>
        <source>Default font family:</source>
        <translation>Police par défaut :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxtab.cpp" line="78"/>
        <source>Default font size:</source>
        <translation>Taille de police par défaut :</translation>
    </message>
    <message>
        <location filename="../../dialogs/settings/textboxtab.cpp" line="79"/>
        <source>Use TextBox tool once (switch to previous tool)</source>
        <translation>Utiliser la zone de texte une seule fois (revenir à l&apos;outil précédent)</translation>
    </message>
</context>
<context>
    <name>TextBoxTool</name>
    <message>
        <location filename="../../engine/tools/textboxtool.cpp" line="86"/>
        <source>Enter Text Here</source>
        <translation>Saisissez le texte ici</translation>
    </message>
</context>
<context>
    <name>TextItemLimits</name>
    <message>
        <source>A text box or tag holds at most %1 lines and %2 characters, laid out no more than %3 units high or wide.</source>
        <translation>Une zone de texte ou une balise active contient au plus %1 lignes et %2 caractères, disposés sur au plus %3 unités de haut ou de large.</translation>
    </message>
    <message>
        <source>The text boxes and tags of a page hold at most %1 lines and %2 characters together.</source>
        <translation>Les zones de texte et balises actives d&apos;une page contiennent ensemble au plus %1 lignes et %2 caractères.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The text does not fit in the text box or tag.</source>
        <translation>Le texte ne tient pas dans la zone de texte ou la balise active.</translation>
    </message>
</context>
<context>
    <name>ViewModeDialog</name>
    <message>
        <location filename="../../dialogs/viewmodedialog.cpp" line="37"/>
        <source>Quibbet 7</source>
        <translation>Quibbet 7</translation>
    </message>
    <message>
        <location filename="../../dialogs/viewmodedialog.cpp" line="42"/>
        <source>Standard View</source>
        <translation>Vue standard</translation>
    </message>
</context>
</TS>
