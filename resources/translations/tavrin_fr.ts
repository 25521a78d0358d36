<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source> About</source>
        <translation> À propos</translation>
    </message>
    <message>
        <source>&lt;p style=&quot;color:#aaaaaa;&quot;&gt;Quibbet 7 is protected by copyright. Copying or passing on the program, or any part of it, without the permission of its authors is not allowed.&lt;/p&gt;</source>
        <translation>&lt;p style=&quot;color:#aaaaaa;&quot;&gt;Quibbet 7 est protégé par le droit d&apos;auteur. Toute copie ou diffusion du programme, en tout ou en partie, sans l&apos;autorisation de ses auteurs est interdite.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&apos;About&apos; information not available!</source>
        <translation>Les informations « À propos » ne sont pas disponibles !</translation>
    </message>
    <message>
        <source>No information about license available!</source>
        <translation>Aucune information sur la licence n&apos;est disponible !</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Quibbet 7</source>
        <translation>Quibbet 7</translation>
    </message>
    <message>
        <source>  Quibbet 7</source>
        <translation>  Quibbet 7</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveElementDialog</name>
    <message>
        <source>Font family</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Description of Active Tag</source>
        <translation>Description de la balise active</translation>
    </message>
    <message>
        <source>&amp;Author:</source>
        <translation>&amp;Auteur :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add date and time</source>
        <translation>Ajouter la date et l&apos;heure</translation>
    </message>
    <message>
        <source>Active Tag</source>
        <translation>Balise active</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ActiveElementsList</name>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Idées</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Bugs</source>
        <translation>Bogues</translation>
    </message>
    <message>
        <source>Show: </source>
        <translation>Afficher : </translation>
    </message>
    <message>
        <source>only current page</source>
        <translation>page courante seulement</translation>
    </message>
    <message>
        <source>Active Elements List</source>
        <translation>Liste des éléments actifs</translation>
    </message>
</context>
<context>
    <name>ColorPickerPopup</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>DontDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>never show this message again</source>
        <translation>ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FullscreenDialog</name>
    <message>
        <source>Standard view</source>
        <translation>Vue standard</translation>
    </message>
    <message>
        <source>Quit Quibbet 7</source>
        <translation>Quitter Quibbet 7</translation>
    </message>
</context>
<context>
    <name>IoSystem</name>
    <message>
        <source>Can&apos;t open file %1
It is not a regular file.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Cannot save file %1.
Images of the format %2 can be read but not written: save the page under another name.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Les images au format %2 peuvent être lues mais pas écrites : enregistrez la page sous un autre nom.</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1
Error code: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Code d&apos;erreur : %2</translation>
    </message>
    <message>
        <source>Can&apos;t open file %1
The file is too large to be shown as text.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1
Le fichier est trop volumineux pour être affiché comme texte.</translation>
    </message>
    <message>
        <source>Can&apos;t read file %1
Error code: %2</source>
        <translation>Impossible de lire le fichier %1
Code d&apos;erreur : %2</translation>
    </message>
    <message>
        <source>I/O Warning</source>
        <translation>Avertissement d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>The document %1 contains characters that cannot be written in %2.
Do you want to save it in UTF-8 instead?</source>
        <translation>Le document %1 contient des caractères qui ne peuvent pas être écrits en %2.
Voulez-vous plutôt l&apos;enregistrer en UTF-8 ?</translation>
    </message>
    <message>
        <source>Cannot save file %1.
Error code: </source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Code d&apos;erreur : </translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
The document could not be written in a form that reads back.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Le document n&apos;a pas pu être écrit sous une forme relisible.</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1.
Error code: </source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
Code d&apos;erreur : </translation>
    </message>
    <message>
        <source>Quibbet 7 I/O Error</source>
        <translation>Quibbet 7 – erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Cannot open file %1!</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 !</translation>
    </message>
    <message>
        <source>Cannot open file %1!
The file is too large.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 !
Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>Quibbet 7 Parse Error</source>
        <translation>Quibbet 7 – erreur d&apos;analyse</translation>
    </message>
    <message>
        <source>Wrong format of ZNL file %1!</source>
        <translation>Format du fichier ZNL %1 incorrect !</translation>
    </message>
    <message>
        <source>Link to image file [%1] doesn&apos;t exist!</source>
        <translation>Le lien vers le fichier image [%1] n&apos;existe pas !</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New Text File</source>
        <translation>Nouveau fichier texte</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export to PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Send E-mail...</source>
        <translation>Envoyer par e-mail...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Delete All Annotations...</source>
        <translation>Supprimer toutes les annotations...</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Text Mode</source>
        <translation>Mode texte</translation>
    </message>
    <message>
        <source>Transformation Mode</source>
        <translation>Mode transformation</translation>
    </message>
    <message>
        <source>Simple </source>
        <translation>Simple </translation>
    </message>
    <message>
        <source>Simple Line</source>
        <translation>Ligne simple</translation>
    </message>
    <message>
        <source>Empty Circles</source>
        <translation>Cercles vides</translation>
    </message>
    <message>
        <source>Filled Circles</source>
        <translation>Cercles pleins</translation>
    </message>
    <message>
        <source>Empty / Filled Circle</source>
        <translation>Cercle vide / plein</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Double flèche</translation>
    </message>
    <message>
        <source>Empty Circle / Arrow</source>
        <translation>Cercle vide / flèche</translation>
    </message>
    <message>
        <source>Filled Circle / Arrow</source>
        <translation>Cercle plein / flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Curly</source>
        <translation>Accolade</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Pen...</source>
        <translation>Stylo...</translation>
    </message>
    <message>
        <source>Marker...</source>
        <translation>Surligneur...</translation>
    </message>
    <message>
        <source>Text Box...</source>
        <translation>Zone de texte...</translation>
    </message>
    <message>
        <source>Line...</source>
        <translation>Ligne...</translation>
    </message>
    <message>
        <source>Shape...</source>
        <translation>Forme...</translation>
    </message>
    <message>
        <source>Snapshot...</source>
        <translation>Capture d&apos;écran...</translation>
    </message>
    <message>
        <source>Page View...</source>
        <translation>Affichage de la page...</translation>
    </message>
    <message>
        <source>Syntax Highlighting...</source>
        <translation>Coloration syntaxique...</translation>
    </message>
    <message>
        <source>Printout...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>E-mail...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>General...</source>
        <translation>Général...</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Francais</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Full Screen Mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Hide Annotations</source>
        <translation>Masquer les annotations</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personnaliser...</translation>
    </message>
    <message>
        <source>Snapshot Tool</source>
        <translation>Outil de capture d&apos;écran</translation>
    </message>
    <message>
        <source>&amp;Online Support...</source>
        <translation>Aide en &amp;ligne...</translation>
    </message>
    <message>
        <source>Quibbet 7 Website...</source>
        <translation>Site web de Quibbet 7...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>List of Active Tags</source>
        <translation>Liste des balises actives</translation>
    </message>
    <message>
        <source>Show Statistics...</source>
        <translation>Afficher les statistiques...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Parenthèse</translation>
    </message>
    <message>
        <source>Predefined Pens</source>
        <translation>Stylos prédéfinis</translation>
    </message>
    <message>
        <source>Predefined Markers</source>
        <translation>Surligneurs prédéfinis</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>I/O Error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>File %1 not found or its format is currently unsupported!</source>
        <translation>Fichier %1 introuvable ou son format n&apos;est pas encore pris en charge !</translation>
    </message>
    <message>
        <source>Document [%1] contains annotations.
Do you want to save it as an &apos;Annotated&apos; ZNL file?</source>
        <translation>Le document [%1] contient des annotations.
Voulez-vous l&apos;enregistrer comme fichier ZNL « annoté » ?</translation>
    </message>
    <message>
        <source>File %1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>I/O Warning</source>
        <translation>Avertissement d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Can&apos;t save file %1</source>
        <translation>Impossible d&apos;enregistrer le fichier %1</translation>
    </message>
    <message>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Rechercher du texte</translation>
    </message>
    <message>
        <source>Document searching finished.</source>
        <translation>Recherche dans le document terminée.</translation>
    </message>
</context>
<context>
    <name>PageStack</name>
    <message>
        <source>Close File</source>
        <translation>Fermer le fichier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <source>Close Other Files</source>
        <translation>Fermer les autres fichiers</translation>
    </message>
    <message>
        <source>Quibbet7 Files (*.znl);;</source>
        <translation>Fichiers Quibbet7 (*.znl);;</translation>
    </message>
    <message>
        <source>Image Files (</source>
        <translation>Fichiers image (</translation>
    </message>
    <message>
        <source>All Files (*);;</source>
        <translation>Tous les fichiers (*);;</translation>
    </message>
    <message>
        <source>Save As File</source>
        <translation>Enregistrer le fichier sous</translation>
    </message>
    <message>
        <source>Document [%1] has been modified.
Do you want to save changes?</source>
        <translation>Le document [%1] a été modifié.
Voulez-vous enregistrer les modifications ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Application Crashed</source>
        <translation>Plantage de l&apos;application</translation>
    </message>
    <message>
        <source>Ooops, Quibbet 7 crashed! Please, send files &apos;sys\logs\dumped.dat&apos; and       &apos;sys\logs\log.dat&apos; to the Quibbet 7 support team. This will help to find the reason of this behavior.</source>
        <translation>Oups, Quibbet 7 s&apos;est planté ! Veuillez envoyer les fichiers &apos;sys\logs\dumped.dat&apos; et &apos;sys\logs\log.dat&apos; à l&apos;équipe d&apos;assistance de Quibbet 7. Cela aidera à trouver la cause de ce comportement.</translation>
    </message>
</context>
<context>
    <name>QtColorPicker</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark cyan</source>
        <translation>Cyan foncé</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dark magenta</source>
        <translation>Magenta foncé</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Dark yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Light gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
</context>
<context>
    <name>QtToolBarDialog</name>
    <message>
        <source>Customize Toolbars</source>
        <translation>Personnaliser les barres d&apos;outils</translation>
    </message>
    <message>
        <source>Toolbars:</source>
        <translation>Barres d&apos;outils :</translation>
    </message>
    <message>
        <source>Actions:</source>
        <translation>Actions :</translation>
    </message>
    <message>
        <source>Show this toolbar</source>
        <translation>Afficher cette barre</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
</context>
<context>
    <name>StatisticsChart</name>
    <message>
        <source>comments</source>
        <translation>commentaires</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>empty lines</source>
        <translation>lignes vides</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Total # of lines: %1</source>
        <translation>Nombre total de lignes : %1</translation>
    </message>
</context>
<context>
    <name>StatisticsDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Folion - Source Code Statistics</source>
        <translation>Folion – statistiques du code source</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Tot Lines</source>
        <translation>Lignes tot.</translation>
    </message>
    <message>
        <source>Cod Lines</source>
        <translation>Lignes code</translation>
    </message>
    <message>
        <source>Com Lines</source>
        <translation>Lignes comm.</translation>
    </message>
    <message>
        <source>Emp Lines</source>
        <translation>Lignes vides</translation>
    </message>
    <message>
        <source>The statistics could not be printed.</source>
        <translation>Les statistiques n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write file %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>SyntaxFile</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Syntax file for .%1 doesn&apos;t exist!</source>
        <translation>Le fichier de syntaxe pour .%1 n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Can&apos;t open syntax file: %1 !</source>
        <translation>Impossible d&apos;ouvrir le fichier de syntaxe : %1 !</translation>
    </message>
    <message>
        <source>Format of syntax file &apos;%1&apos; is wrong!</source>
        <translation>Le format du fichier de syntaxe « %1 » est incorrect !</translation>
    </message>
</context>
<context>
    <name>Tavrin</name>
    <message>
        <source>Line Color</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Quibbet 7 Files (*.znl);;</source>
        <translation>Fichiers Quibbet 7 (*.znl);;</translation>
    </message>
    <message>
        <source>Image Files (</source>
        <translation>Fichiers image (</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;</source>
        <translation>Fichiers texte (*.txt);;</translation>
    </message>
    <message>
        <source>C/C++ Files (*.c *.c++ *.cc *.cpp *.h);;</source>
        <translation>Fichiers C/C++ (*.c *.c++ *.cc *.cpp *.h);;</translation>
    </message>
    <message>
        <source>C# Files (*.cs);;</source>
        <translation>Fichiers C# (*.cs);;</translation>
    </message>
    <message>
        <source>Fortran Files (*.f);;</source>
        <translation>Fichiers Fortran (*.f);;</translation>
    </message>
    <message>
        <source>Java Files (*.java);;</source>
        <translation>Fichiers Java (*.java);;</translation>
    </message>
    <message>
        <source>Perl Files (*.pl);;</source>
        <translation>Fichiers Perl (*.pl);;</translation>
    </message>
    <message>
        <source>PHP Files (*.php *.phps);;</source>
        <translation>Fichiers PHP (*.php *.phps);;</translation>
    </message>
    <message>
        <source>Python Files (*.py);;</source>
        <translation>Fichiers Python (*.py);;</translation>
    </message>
    <message>
        <source>Ruby Files (*.rb);;</source>
        <translation>Fichiers Ruby (*.rb);;</translation>
    </message>
    <message>
        <source>All Files (*);;</source>
        <translation>Tous les fichiers (*);;</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>All annotations will be removed! There is no way to revert the operation. 
Do you want to continue?</source>
        <translation>Toutes les annotations seront supprimées ! Cette opération est irréversible. 
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n&apos;a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Cannot save file %1.
%2</source>
        <translation>Impossible d&apos;enregistrer le fichier %1.
%2</translation>
    </message>
    <message>
        <source>Export to PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Export to PS</source>
        <translation>Exporter en PS</translation>
    </message>
    <message>
        <source>Quibbet 7 couldn&apos;t detect default e-mail client on your system.
          Please, setup path using: Settings -&gt; E-mail</source>
        <translation>Quibbet 7 n&apos;a pas pu détecter le client de messagerie par défaut de votre système.
          Veuillez indiquer son chemin dans : Paramètres -&gt; E-mail</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>Idée</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Bug</source>
        <translation>Bogue</translation>
    </message>
    <message>
        <source>Add Active Tag</source>
        <translation>Ajouter une balise active</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New Text File</source>
        <translation>Nouveau fichier texte</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export to PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Send E-mail...</source>
        <translation>Envoyer par e-mail...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Delete All Annotations...</source>
        <translation>Supprimer toutes les annotations...</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Surligneur</translation>
    </message>
    <message>
        <source>Text Box</source>
        <translation>Zone de texte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>Parenthèse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Predefined Pens</source>
        <translation>Stylos prédéfinis</translation>
    </message>
    <message>
        <source>Predefined Markers</source>
        <translation>Surligneurs prédéfinis</translation>
    </message>
    <message>
        <source>Text Mode</source>
        <translation>Mode texte</translation>
    </message>
    <message>
        <source>Transformation Mode</source>
        <translation>Mode transformation</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Simple Line</source>
        <translation>Ligne simple</translation>
    </message>
    <message>
        <source>Empty Circles</source>
        <translation>Cercles vides</translation>
    </message>
    <message>
        <source>Filled Circles</source>
        <translation>Cercles pleins</translation>
    </message>
    <message>
        <source>Empty / Filled Circle</source>
        <translation>Cercle vide / plein</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Double Arrow</source>
        <translation>Double flèche</translation>
    </message>
    <message>
        <source>Empty Circle / Arrow</source>
        <translation>Cercle vide / flèche</translation>
    </message>
    <message>
        <source>Filled Circle / Arrow</source>
        <translation>Cercle plein / flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Rounded Rectangle</source>
        <translation>Rectangle arrondi</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Curly</source>
        <translation>Accolade</translation>
    </message>
    <message>
        <source>Curly Bracket</source>
        <translation>Accolade</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Square Bracket</source>
        <translation>Crochet</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Thin Black Pen</source>
        <translation>Stylo noir fin</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Thin Red Pen</source>
        <translation>Stylo rouge fin</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Thin Green Pen</source>
        <translation>Stylo vert fin</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Thin Blue Pen</source>
        <translation>Stylo bleu fin</translation>
    </message>
    <message>
        <source>Medium Black Pen</source>
        <translation>Stylo noir moyen</translation>
    </message>
    <message>
        <source>Medium Red Pen</source>
        <translation>Stylo rouge moyen</translation>
    </message>
    <message>
        <source>Medium Green Pen</source>
        <translation>Stylo vert moyen</translation>
    </message>
    <message>
        <source>Medium Blue Pen</source>
        <translation>Stylo bleu moyen</translation>
    </message>
    <message>
        <source>Red Marker</source>
        <translation>Surligneur rouge</translation>
    </message>
    <message>
        <source>Green Marker</source>
        <translation>Surligneur vert</translation>
    </message>
    <message>
        <source>Blue Marker</source>
        <translation>Surligneur bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Yellow Marker</source>
        <translation>Surligneur jaune</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Pen...</source>
        <translation>Stylo...</translation>
    </message>
    <message>
        <source>Marker...</source>
        <translation>Surligneur...</translation>
    </message>
    <message>
        <source>Text Box...</source>
        <translation>Zone de texte...</translation>
    </message>
    <message>
        <source>Line...</source>
        <translation>Ligne...</translation>
    </message>
    <message>
        <source>Shape...</source>
        <translation>Forme...</translation>
    </message>
    <message>
        <source>Snapshot...</source>
        <translation>Capture d&apos;écran...</translation>
    </message>
    <message>
        <source>Page View...</source>
        <translation>Affichage de la page...</translation>
    </message>
    <message>
        <source>Syntax Highlighting...</source>
        <translation>Coloration syntaxique...</translation>
    </message>
    <message>
        <source>Printout...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>E-mail...</source>
        <translation>E-mail...</translation>
    </message>
    <message>
        <source>General...</source>
        <translation>Général...</translation>
    </message>
    <message>
        <source>Change Language...</source>
        <translation>Changer de langue...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Full Screen Mode</source>
        <translation>Mode plein écran</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Hide Annotations</source>
        <translation>Masquer les annotations</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Customize Toolbars...</source>
        <translation>Personnaliser les barres d&apos;outils...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Snapshot Tool</source>
        <translation>Outil de capture d&apos;écran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Online Support...</source>
        <translation>Aide en ligne...</translation>
    </message>
    <message>
        <source>Quibbet 7 Website...</source>
        <translation>Site web de Quibbet 7...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>List of Active Tags</source>
        <translation>Liste des balises actives</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Basic Tools</source>
        <translation>Outils de base</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Brackets</source>
        <translation>Parenthèses</translation>
    </message>
    <message>
        <source>Pens and Markers</source>
        <translation>Stylos et surligneurs</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>StdTools</source>
        <translation>Outils standard</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole Words</source>
        <translation>Mots entiers</translation>
    </message>
    <message>
        <source>Actual Page Size</source>
        <translation>Taille réelle de la page</translation>
    </message>
    <message>
        <source>Highlight Syntax</source>
        <translation>Coloration syntaxique</translation>
    </message>
    <message>
        <source>Unlock Document</source>
        <translation>Déverrouiller le document</translation>
    </message>
    <message>
        <source>        </source>
        <translation>        </translation>
    </message>
    <message>
        <source>MOD</source>
        <translation>MOD</translation>
    </message>
    <message>
        <source>Unlock document</source>
        <translation>Déverrouiller le document</translation>
    </message>
    <message>
        <source>Highlight syntax</source>
        <translation>Coloration syntaxique</translation>
    </message>
</context>
<context>
    <name>TextBoxTool</name>
    <message>
        <source>Enter Text Here</source>
        <translation>Saisissez le texte ici</translation>
    </message>
</context>
<context>
    <name>ViewModeDialog</name>
    <message>
        <source>Quibbet 7</source>
        <translation>Quibbet 7</translation>
    </message>
    <message>
        <source>Standard View</source>
        <translation>Vue standard</translation>
    </message>
</context>
</TS>
