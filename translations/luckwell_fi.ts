<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>#1 | Orvanta Onni 0.9 (Jun 1998) FIN</source>
        <translation>#1 | Orvanta Onni 0.9 (kesäkuu 1998) FIN</translation>
    </message>
    <message>
        <source>The first edition, shared with friends on a floppy disk: three reels, one bet and the eight fruits drawn by hand in a paint program.</source>
        <translation>Ensimmäinen versio, jota jaettiin kavereille korpulla: kolme rullaa, yksi panos ja kahdeksan piirto-ohjelmalla käsin piirrettyä hedelmää.</translation>
    </message>
    <message>
        <source>#2 | Orvanta Onni 1.0 (Dec 1998) FIN</source>
        <translation>#2 | Orvanta Onni 1.0 (joulukuu 1998) FIN</translation>
    </message>
    <message>
        <source>Bets from 1 to 5, the Take button and a winnings counter of its own. The reels now read their fruits from the file Rullat.txt, so anyone can make the machine meaner or kinder.</source>
        <translation>Panokset 1–5, Lunasta-nappi ja oma laskuri voitoille. Rullat lukevat nyt hedelmänsä tiedostosta Rullat.txt, joten kuka tahansa voi tehdä koneesta kitsaamman tai anteliaamman.</translation>
    </message>
    <message>
        <source>#3 | Orvanta Luckwell 1.02 (Apr 1999) ENG</source>
        <translation>#3 | Orvanta Luckwell 1.02 (huhtikuu 1999) ENG</translation>
    </message>
    <message>
        <source>The game got its English name and texts, and the double-up card: guess whether the next card is bigger or smaller than 7 and double your last win, or lose it.

The window lost its frame and got a title bar of its own, which can be dragged anywhere on the screen. A right click on the title opens the menu.</source>
        <translation>Peli sai englanninkielisen nimensä ja tekstinsä sekä tuplauskortin: arvaa, onko seuraava kortti suurempi vai pienempi kuin 7, ja tuplaa viime voittosi tai menetä se.

Ikkuna menetti kehyksensä ja sai oman otsikkorivin, jota voi vetää minne tahansa näytöllä. Hiiren oikea painike otsikon päällä avaa valikon.</translation>
    </message>
    <message>
        <source>#4 | Orvanta Luckwell 1.04 (Nov 1999) ENG</source>
        <translation>#4 | Orvanta Luckwell 1.04 (marraskuu 1999) ENG</translation>
    </message>
    <message>
        <source>Reel locks: after a plain losing roll up to two reels can be held for the next one. Sounds for the reels and the buttons.</source>
        <translation>Rullien lukitus: tavallisen häviävän pyöräytyksen jälkeen enintään kaksi rullaa voi lukita seuraavaan pyöräytykseen. Äänet rullille ja napeille.</translation>
    </message>
    <message>
        <source>#5 | Orvanta Luckwell 1.05 (Jun 2000) ENG</source>
        <translation>#5 | Orvanta Luckwell 1.05 (kesäkuu 2000) ENG</translation>
    </message>
    <message>
        <source>The Top 10 list of the best players, kept safe between games, and the keyboard shortcuts listed in their own window.</source>
        <translation>Parhaiden pelaajien Top 10 -lista, joka säilyy pelikerrasta toiseen, ja pikanäppäimet omassa ikkunassaan.</translation>
    </message>
    <message>
        <source>#6 | Orvanta Luckwell 1.08 (Mar 2002) ENG</source>
        <translation>#6 | Orvanta Luckwell 1.08 (maaliskuu 2002) ENG</translation>
    </message>
    <message>
        <source>Skins: the cabinet, the buttons and the fruits can be changed, and new skins made from your own pictures. The header can show the skin&apos;s title or help for the control under the pointer.</source>
        <translation>Ulkoasut: kaapin, nappien ja hedelmien kuvat voi vaihtaa, ja uusia ulkoasuja voi tehdä omista kuvista. Otsikkorivi voi näyttää ulkoasun nimen tai ohjeen osoittimen alla olevasta säätimestä.</translation>
    </message>
    <message>
        <source>#7 | Orvanta Luckwell 1.10 (Jan 2004) ENG</source>
        <translation>#7 | Orvanta Luckwell 1.10 (tammikuu 2004) ENG</translation>
    </message>
    <message>
        <source>Gamepad support: any button wakes an arrow that moves over the commands. The winning combinations window now draws the current skin&apos;s fruits.</source>
        <translation>Peliohjaintuki: mikä tahansa nappi herättää nuolen, joka liikkuu komentojen päällä. Voittoyhdistelmät-ikkuna piirtää nyt nykyisen ulkoasun hedelmät.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Orvanta Luckwell - version 1.10</source>
        <translation>Orvanta Luckwell - versio 1.10</translation>
    </message>
    <message>
        <source>1998-2004 by Ilmari Saarvo, Orvanta Soft</source>
        <translation>1998-2004 Ilmari Saarvo, Orvanta Soft</translation>
    </message>
    <message>
        <source>Homepage: http://www.orvanta.example/</source>
        <translation>Kotisivu: http://www.orvanta.example/</translation>
    </message>
    <message>
        <source>E-mail: luckwell@games.example.org</source>
        <translation>Sähköposti: luckwell@games.example.org</translation>
    </message>
    <message>
        <source>&quot;A fruit machine should start in a second, play fair and never ask for a real coin.&quot;</source>
        <translation>&quot;Hedelmäpelin pitää käynnistyä sekunnissa, pelata reilusti eikä koskaan pyytää oikeaa kolikkoa.&quot;</translation>
    </message>
    <message>
        <source>Other games by Orvanta Soft:</source>
        <translation>Muita Orvanta Softin pelejä:</translation>
    </message>
    <message>
        <source>History:</source>
        <translation>Historia:</translation>
    </message>
    <message>
        <source>(note: months are nearest to the publishing)</source>
        <translation>(huom. kuukaudet ovat likimääräisiä)</translation>
    </message>
    <message>
        <source>FIN = Finnish | ENG = English</source>
        <translation>FIN = suomeksi | ENG = englanniksi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Watermelon</source>
        <translation>Vesimeloni</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Viinirypäleet</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>Ananas</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Luumu</translation>
    </message>
    <message>
        <source>Pear</source>
        <translation>Päärynä</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Appelsiini</translation>
    </message>
    <message>
        <source>Lemon</source>
        <translation>Sitruuna</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>Kirsikat</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>hertta</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pata</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ruutu</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>risti</translation>
    </message>
    <message>
        <source>fruit %1</source>
        <comment>a fruit of a skin, by its place</comment>
        <translation>hedelmä %1</translation>
    </message>
    <message>
        <source>old fruit</source>
        <translation>vanha hedelmä</translation>
    </message>
    <message>
        <source>Choose font</source>
        <translation>Valitse fontti</translation>
    </message>
    <message>
        <source>Choose blink color</source>
        <translation>Valitse vilkkuväri</translation>
    </message>
    <message>
        <source>Choose text color</source>
        <translation>Valitse tekstin väri</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>%1 on</source>
        <comment>a lock, now held</comment>
        <translation>%1, päällä</translation>
    </message>
    <message>
        <source>%1 off</source>
        <comment>a lock, now free</comment>
        <translation>%1, pois</translation>
    </message>
    <message>
        <source>%1. Won %2</source>
        <translation>%1. Voitit %2</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>ässä</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>jätkä</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>kuningatar</translation>
    </message>
    <message>
        <source>King</source>
        <translation>kuningas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <comment>a card: its value, then its suit</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1. Lost %2</source>
        <translation>%1. Hävisit %2</translation>
    </message>
    <message>
        <source>%1. Lost</source>
        <translation>%1. Hävisit</translation>
    </message>
    <message>
        <source>Added to the Top 10 at place %1</source>
        <translation>Lisätty Top 10 -listalle sijalle %1</translation>
    </message>
    <message>
        <source>Money</source>
        <comment>the money counter</comment>
        <translation>Rahat</translation>
    </message>
    <message>
        <source>Bet back to 1</source>
        <translation>Panos takaisin 1:een</translation>
    </message>
    <message>
        <source>Game over.</source>
        <translation>Peli päättyi.</translation>
    </message>
    <message>
        <source>New game.</source>
        <translation>Uusi peli.</translation>
    </message>
    <message>
        <source>No winnings to take</source>
        <translation>Ei lunastettavia voittoja</translation>
    </message>
    <message>
        <source>Nothing to double</source>
        <translation>Ei tuplattavaa</translation>
    </message>
    <message>
        <source>Locks not available</source>
        <translation>Lukitus ei käytössä</translation>
    </message>
    <message>
        <source>Two locks at most</source>
        <translation>Enintään kaksi lukitusta</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the menu icon</comment>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>%1 times the bet</source>
        <translation>%1 kertaa panos</translation>
    </message>
    <message>
        <source>Winning combinations</source>
        <translation>Voittoyhdistelmät</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>Asetuksia ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>Your settings could not be saved: %1.</source>
        <translation>Asetuksia ei voitu tallentaa: %1.</translation>
    </message>
    <message>
        <source>Check that your configuration folder can be written.</source>
        <translation>Tarkista, että asetuskansioon voi kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>Asetukset</name>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Skins:</source>
        <translation>Ulkoasut:</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Kansio:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Valittu:</translation>
    </message>
    <message>
        <source>Select a skin:</source>
        <translation>Valitse ulkoasu:</translation>
    </message>
    <message>
        <source>Set &amp;Default</source>
        <comment>the built-in look; access keys differ within the window</comment>
        <translation>&amp;Oletus</translation>
    </message>
    <message>
        <source>C&amp;reate a skin</source>
        <translation>&amp;Luo ulkoasu</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fontti:</translation>
    </message>
    <message>
        <source>&amp;Show TOP 10</source>
        <translation>&amp;Näytä TOP 10</translation>
    </message>
    <message>
        <source>Colors:</source>
        <translation>Värit:</translation>
    </message>
    <message>
        <source>Blink:</source>
        <comment>the colour of the blink band, 33 pixels wide</comment>
        <translation>Vilkku</translation>
    </message>
    <message>
        <source>Text:</source>
        <comment>the colour of the captions, 33 pixels wide</comment>
        <translation>Teksti</translation>
    </message>
    <message>
        <source>Header:</source>
        <translation>Otsikko:</translation>
    </message>
    <message>
        <source>&amp;Game title</source>
        <translation>&amp;Pelin nimi</translation>
    </message>
    <message>
        <source>S&amp;kin title</source>
        <translation>&amp;Ulkoasu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>the header line shows help</extracomment>
        <translation>O&amp;hje</translation>
    </message>
    <message>
        <source>S&amp;ave settings</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Show &amp;TOP 10 when quitting</source>
        <translation>Näytä TOP 10 lopu&amp;ksi</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Äänitehosteet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Enable gamepad (supports &quot;normal&quot; gamepads)</source>
        <translation>Peliohjain käyttöön (tavalliset ohjaimet)</translation>
    </message>
    <message>
        <source>Select font</source>
        <translation>Valitse fontti</translation>
    </message>
    <message>
        <source>Set blink color</source>
        <translation>Valitse vilkkuväri</translation>
    </message>
    <message>
        <source>Set text color</source>
        <translation>Valitse tekstin väri</translation>
    </message>
    <message>
        <source>Blink colour</source>
        <translation>Vilkkuväri</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Tekstin väri</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>orvanta-luckwell: %1
Try &apos;orvanta-luckwell --help&apos;.
</source>
        <translation>orvanta-luckwell: %1
Kokeile &apos;orvanta-luckwell --help&apos;.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;.</source>
        <translation>tuntematon valitsin &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>the game takes no arguments, not &apos;%1&apos;.</source>
        <translation>peli ei ota argumentteja; &apos;%1&apos; ei kelpaa.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <comment>a toolkit option such as -platform</comment>
        <translation>%1 tarvitsee arvon.</translation>
    </message>
    <message>
        <source>Usage: orvanta-luckwell [--odds [FILE] [--json]]

Without options, starts the game. It reads the reel strips from Rullat.txt and its
sounds from the current folder.

  --odds [FILE]  print the exact odds of a reel strip file and exit, without opening
                 a window: the chance of every paying middle row, the hit rate, the
                 return to player, the best use of the holds and the value of a
                 double. FILE defaults to Rullat.txt in the current folder.
  --json         with --odds: the same figures as JSON, for scripts
  -h, --help     show this help and exit
  --version      show the version and exit
</source>
        <extracomment>The columns of the options line up; keep the lines within 80 characters.</extracomment>
        <translation>Käyttö: orvanta-luckwell [--odds [TIEDOSTO] [--json]]

Ilman valitsimia käynnistää pelin. Peli lukee rullat tiedostosta Rullat.txt ja
äänensä nykyisestä kansiosta.

  --odds [TIEDOSTO]  tulostaa rullatiedoston tarkat todennäköisyydet ja lopettaa
                     avaamatta ikkunaa: jokaisen voittavan keskirivin
                     todennäköisyys, osumatiheys, palautusprosentti, lukitusten
                     paras käyttö ja tuplauksen arvo. TIEDOSTO on oletuksena
                     Rullat.txt nykyisessä kansiossa.
  --json             --oddsin kanssa: samat luvut JSON-muotoisina skripteille
  -h, --help         näyttää tämän ohjeen ja lopettaa
  --version          näyttää version ja lopettaa
</translation>
    </message>
    <message>
        <source>--json goes with --odds.</source>
        <translation>--json käy vain yhdessä --oddsin kanssa.</translation>
    </message>
    <message>
        <source>--odds= needs a file name.</source>
        <translation>--odds= tarvitsee tiedostonimen.</translation>
    </message>
    <message>
        <source>--odds takes one strip file, not &apos;%1&apos; as well.</source>
        <translation>--odds ottaa yhden rullatiedoston, ei lisäksi tiedostoa &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>it does not exist</source>
        <translation>sitä ei ole</translation>
    </message>
    <message>
        <source>you have no permission to read it</source>
        <translation>sinulla ei ole oikeutta lukea sitä</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>se on kansio eikä tiedosto</translation>
    </message>
    <message>
        <source>it is too large (%1 bytes, at most %2 are read)</source>
        <translation>se on liian suuri (%1 tavua, enintään %2 luetaan)</translation>
    </message>
    <message>
        <source>it is too large (at most %1 bytes are read)</source>
        <translation>se on liian suuri (enintään %1 tavua luetaan)</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>there is no space left on the disk</source>
        <translation>levyllä ei ole enää tilaa</translation>
    </message>
    <message>
        <source>you have no permission to write there</source>
        <translation>sinulla ei ole oikeutta kirjoittaa sinne</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>levy on vain luettavissa</translation>
    </message>
    <message>
        <source>the name is too long for the folder</source>
        <translation>nimi on liian pitkä kansiolle</translation>
    </message>
    <message>
        <source>its name is taken by a folder, a link or something else that is not a regular file</source>
        <translation>sen nimellä on jo kansio, linkki tai jokin muu, joka ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>kansiota ei ole</translation>
    </message>
</context>
<context>
    <name>FontCaption</name>
    <message>
        <source>, bold</source>
        <translation>, lihava</translation>
    </message>
    <message>
        <source>, italic</source>
        <translation>, kursiivi</translation>
    </message>
</context>
<context>
    <name>Hedelma</name>
    <message>
        <source>Are you sure you want to leave?</source>
        <translation>Haluatko varmasti lopettaa?</translation>
    </message>
    <message>
        <source>Header: Game title</source>
        <translation>Otsikko: pelin nimi</translation>
    </message>
    <message>
        <source>Header: Skin title</source>
        <translation>Otsikko: ulkoasun nimi</translation>
    </message>
    <message>
        <source>Header: Help</source>
        <translation>Otsikko: ohje</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Rahat:</translation>
    </message>
    <message>
        <source>Last:</source>
        <translation>Viime:</translation>
    </message>
    <message>
        <source>Won:</source>
        <translation>Voitot:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Yhteensä:</translation>
    </message>
    <message>
        <source>Bet:</source>
        <extracomment>the counter of the bet, not the command</extracomment>
        <translation>Panos:</translation>
    </message>
    <message>
        <source>Lock</source>
        <comment>caption on a lock button, 49 pixels wide</comment>
        <translation>Lukitse</translation>
    </message>
    <message>
        <source>&amp;Roll</source>
        <translation>Pyö&amp;ritä</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>Lunas&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Bet</source>
        <extracomment>the command that raises the bet, not the counter</extracomment>
        <translation>&amp;Panos</translation>
    </message>
    <message>
        <source>&amp;Double</source>
        <translation>T&amp;uplaa</translation>
    </message>
</context>
<context>
    <name>HoverHelp</name>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;oletus&gt;</translation>
    </message>
    <message>
        <source>Roll!</source>
        <translation>Pyöritä!</translation>
    </message>
    <message>
        <source>Move your won credits to money</source>
        <translation>Siirrä voitot rahoihin</translation>
    </message>
    <message>
        <source>Increase your bet (max. 5)</source>
        <translation>Nosta panosta (enintään 5)</translation>
    </message>
    <message>
        <source>Try to double your last won</source>
        <translation>Yritä tuplata viime voitto</translation>
    </message>
    <message>
        <source>Lock roll 1</source>
        <translation>Lukitse rulla 1</translation>
    </message>
    <message>
        <source>Lock roll 2</source>
        <translation>Lukitse rulla 2</translation>
    </message>
    <message>
        <source>Lock roll 3</source>
        <translation>Lukitse rulla 3</translation>
    </message>
    <message>
        <source>Your money</source>
        <translation>Rahasi</translation>
    </message>
    <message>
        <source>Last won</source>
        <translation>Viime voitto</translation>
    </message>
    <message>
        <source>Total credits not moved to Money</source>
        <translation>Voitot, joita ei ole siirretty</translation>
    </message>
    <message>
        <source>All won credits (for Top 10)</source>
        <translation>Kaikki voitot (Top 10 -pisteet)</translation>
    </message>
    <message>
        <source>Your bet at the moment</source>
        <translation>Panoksesi nyt</translation>
    </message>
    <message>
        <source>Open menu</source>
        <translation>Avaa valikko</translation>
    </message>
    <message>
        <source>Move</source>
        <extracomment>dragging the window by its title</extracomment>
        <translation>Siirrä</translation>
    </message>
    <message>
        <source>Shrink</source>
        <extracomment>minimise the window</extracomment>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Center</source>
        <extracomment>centre the window on the screen</extracomment>
        <translation>Keskitä</translation>
    </message>
    <message>
        <source>Exit the game</source>
        <translation>Lopeta peli</translation>
    </message>
    <message>
        <source>Menu</source>
        <comment>the menu icon, as a screen reader names it</comment>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1 (ei käytössä)</translation>
    </message>
</context>
<context>
    <name>Iho</name>
    <message>
        <source>Background (305x273)</source>
        <translation>Tausta (305x273)</translation>
    </message>
    <message>
        <source>Button up (50x30)</source>
        <translation>Nappi ylhäällä (50x30)</translation>
    </message>
    <message>
        <source>Button down (50x30)</source>
        <translation>Nappi alhaalla (50x30)</translation>
    </message>
    <message>
        <source>Lock button up (50x30)</source>
        <translation>Lukkonappi ylhäällä (50x30)</translation>
    </message>
    <message>
        <source>Lock button down (50x30)</source>
        <translation>Lukkonappi alhaalla (50x30)</translation>
    </message>
    <message>
        <source>&quot;Fruit&quot; %1 (50x50)</source>
        <translation>&quot;Hedelmä&quot; %1 (50x50)</translation>
    </message>
    <message>
        <source>New skin</source>
        <translation>Uusi ulkoasu</translation>
    </message>
    <message>
        <source>Name of the new skin:</source>
        <translation>Uuden ulkoasun nimi:</translation>
    </message>
    <message>
        <source>Skin element (size in pixels):</source>
        <translation>Ulkoasun osa (koko pikseleinä):</translation>
    </message>
    <message>
        <source>Filename (no extension!):</source>
        <translation>Tiedostonimi (ei päätettä!):</translation>
    </message>
    <message>
        <source>Newskin</source>
        <comment>the proposed file name: letters a to z only</comment>
        <translation>Uusiulkoasu</translation>
    </message>
    <message>
        <source>Skin will be installed to:</source>
        <comment>113 pixels wide</comment>
        <translation>Tallennuskansio:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>Esikatselu:</translation>
    </message>
    <message>
        <source>Select picture:</source>
        <translation>Valitse kuva:</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Valitse</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Pick a picture for each element on the left</source>
        <translation>Valitse kuva jokaiselle vasemman listan osalle</translation>
    </message>
    <message>
        <source>Choose the skin element first, in the list on the left; then select its picture.</source>
        <translation>Valitse ensin ulkoasun osa vasemmalta listasta ja sitten sen kuva.</translation>
    </message>
    <message>
        <source>Choose a picture file first, in the list on the right.</source>
        <translation>Valitse ensin kuvatiedosto oikealta listasta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used: it is not a picture this game can read, or it is larger than %2 x %2 pixels.</source>
        <translation>Tiedostoa &quot;%1&quot; ei voi käyttää: se ei ole kuva, jonka peli osaa lukea, tai se on suurempi kuin %2 x %2 pikseliä.</translation>
    </message>
    <message>
        <source>No skin folder is chosen. Choose one in the settings window first.</source>
        <translation>Ulkoasujen kansiota ei ole valittu. Valitse se ensin asetuksista.</translation>
    </message>
    <message>
        <source>The skin was not saved completely. These files could not be written to the folder &quot;%1&quot;:
%2</source>
        <translation>Ulkoasua ei tallennettu kokonaan. Näitä tiedostoja ei voitu kirjoittaa kansioon &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; starts with a dot, and the game&apos;s lists never show such a file. Type a name that starts with a letter or a digit, such as Newskin.</source>
        <translation>Tiedostonimi &quot;%1&quot; alkaa pisteellä, eivätkä pelin listat koskaan näytä sellaisia tiedostoja. Kirjoita nimi, joka alkaa kirjaimella tai numerolla, esimerkiksi Uusiulkoasu.</translation>
    </message>
    <message>
        <source>The skin was not saved: the name &quot;%1&quot; is too long for the folder &quot;%2&quot;, whose file names take at most %3 bytes (&quot;%1%4.bmp&quot; would take %5). Type a shorter name.</source>
        <translation>Ulkoasua ei tallennettu: nimi &quot;%1&quot; on liian pitkä kansioon &quot;%2&quot;, jonka tiedostonimissä voi olla enintään %3 tavua (&quot;%1%4.bmp&quot; veisi %5). Kirjoita lyhyempi nimi.</translation>
    </message>
    <message>
        <source>The skin was not saved: nothing could be written to the folder &quot;%1&quot; (%2). Choose a folder you can write to in the settings window.</source>
        <translation>Ulkoasua ei tallennettu: kansioon &quot;%1&quot; ei voitu kirjoittaa mitään (%2). Valitse asetuksista kansio, johon voit kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>This game has some shortcut keys and also a support for gamepads. Here&apos;s a list of all supported keys:</source>
        <translation>Pelissä on pikanäppäimiä, ja sitä voi pelata myös peliohjaimella. Tässä ovat kaikki näppäimet:</translation>
    </message>
    <message>
        <source>1, 2 or 3 = Lock a roll</source>
        <translation>1, 2 tai 3 = Lukitse rulla</translation>
    </message>
    <message>
        <source>0 or T = Take money</source>
        <translation>0 tai T = Lunasta voitot</translation>
    </message>
    <message>
        <source>B or , = Bet (or big when doubling)</source>
        <translation>B, P tai , = Panos (tuplatessa B tai I = Iso)</translation>
    </message>
    <message>
        <source>D or + = Double</source>
        <translation>D, U tai + = Tuplaa</translation>
    </message>
    <message>
        <source>H = Change mode of header</source>
        <translation>H = Vaihda otsikkorivin tilaa</translation>
    </message>
    <message>
        <source>R or Enter = Roll</source>
        <translation>R tai Enter = Pyöritä</translation>
    </message>
    <message>
        <source>S = Small (when doubling)</source>
        <translation>S tai P = Pieni (tuplatessa)</translation>
    </message>
    <message>
        <source>§ = Shows TOP 10</source>
        <translation>§ = Näyttää TOP 10 -listan</translation>
    </message>
    <message>
        <source>Gamepad can be activated by pushing any of it&apos;s buttons. Usually special cursor for it appears above Lock (roll 1) button.</source>
        <translation>Peliohjain herää, kun painat mitä tahansa sen nappia. Sen oma osoitin ilmestyy yleensä ensimmäisen Lukitse-napin ylle.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Näppäimet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>watermelon</source>
        <translation>vesimeloni</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>viinirypäle</translation>
    </message>
    <message>
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message>
        <source>plum</source>
        <translation>luumu</translation>
    </message>
    <message>
        <source>pear</source>
        <translation>päärynä</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>appelsiini</translation>
    </message>
    <message>
        <source>lemon</source>
        <translation>sitruuna</translation>
    </message>
    <message>
        <source>cherry</source>
        <translation>kirsikka</translation>
    </message>
    <message>
        <source>Odds of &quot;%1&quot;: reels of %2, %3 and %4 fruits, %5 stop combinations.</source>
        <translation>Tiedoston &quot;%1&quot; todennäköisyydet: rullissa %2, %3 ja %4 hedelmää, %5 pysähdysyhdistelmää.</translation>
    </message>
    <message>
        <source>Fruits on the strips</source>
        <translation>Hedelmät rullilla</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vasen</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>keski</translation>
    </message>
    <message>
        <source>right</source>
        <translation>oikea</translation>
    </message>
    <message>
        <source>(the built-in pictures: %1,</source>
        <translation>(pelin omat kuvat: %1,</translation>
    </message>
    <message>
        <source>PLAIN GAME</source>
        <translation>PERUSPELI</translation>
    </message>
    <message>
        <source>One roll takes the reels from any position to within %1 (total variation) of an
even spread, and every further roll closer still: in the long run every stop
combination is equally likely. These figures are exact.</source>
        <translation>Yksi pyöräytys vie rullat mistä tahansa asemasta %1:n päähän (kokonaisvaihtelu)
tasaisesta jakaumasta ja jokainen seuraava vielä lähemmäs: pitkän päälle jokainen
pysähdysyhdistelmä on yhtä todennäköinen. Nämä luvut ovat tarkkoja.</translation>
    </message>
    <message>
        <source>WARNING: with these strips, rolls never spread the reels evenly over the stop
combinations; the figures below assume an even spread and do not hold.</source>
        <translation>VAROITUS: näillä rullilla pyöräytykset eivät koskaan jakaudu tasaisesti
pysähdysyhdistelmien kesken; alla olevat luvut olettavat tasaisen jakauman eivätkä
päde.</translation>
    </message>
    <message>
        <source>row</source>
        <translation>rivi</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>kuvat</translation>
    </message>
    <message>
        <source>probability</source>
        <translation>todennäk.</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>kerroin</translation>
    </message>
    <message>
        <source>share</source>
        <translation>osuus</translation>
    </message>
    <message>
        <source>(no middle row of these strips pays)</source>
        <translation>(millään näiden rullien keskirivillä ei voita)</translation>
    </message>
    <message>
        <source>Rows that cannot come up are left out; share is the row&apos;s part of the return.</source>
        <translation>Rivit, jotka eivät voi tulla, puuttuvat; osuus on rivin osa palautuksesta.</translation>
    </message>
    <message>
        <source>combinations</source>
        <translation>yhdistelmiä</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no win</comment>
        <translation>ei</translation>
    </message>
    <message>
        <source>Hit rate: %1 = %2</source>
        <translation>Osumatiheys: %1 = %2</translation>
    </message>
    <message>
        <source>, one roll in %1.</source>
        <translation>, yksi %1 pyöräytyksestä.</translation>
    </message>
    <message>
        <source>Return to player: %1 = %2 of the stake, at every bet:</source>
        <translation>Palautus pelaajalle: %1 = %2 panoksesta, jokaisella panoksella:</translation>
    </message>
    <message>
        <source>bet</source>
        <translation>panos</translation>
    </message>
    <message>
        <source>paid back a roll</source>
        <translation>palautus/kierros</translation>
    </message>
    <message>
        <source>kept by the machine</source>
        <translation>koneelle jää</translation>
    </message>
    <message>
        <source>HOLDS</source>
        <translation>LUKITUKSET</translation>
    </message>
    <message>
        <source>After a plain roll that pays nothing the player may hold up to two reels for the
next roll; a roll with a hold leaves the one after it without. The five cells of
every reel show where it stands, so the player can know each position.</source>
        <translation>Tavallisen pyöräytyksen jälkeen, joka ei voita mitään, pelaaja voi lukita enintään
kaksi rullaa seuraavaan pyöräytykseen; lukitusta seuraava pyöräytys jää ilman.
Jokaisen rullan viisi ruutua näyttävät, missä rulla on, joten pelaaja voi tietää
jokaisen aseman.</translation>
    </message>
    <message>
        <source>After a plain roll that pays nothing the player may hold up to two reels for the
next roll; a roll with a hold leaves the one after it without. These figures
take the player to know each position, which the five cells of a reel do not always show.</source>
        <translation>Tavallisen pyöräytyksen jälkeen, joka ei voita mitään, pelaaja voi lukita enintään
kaksi rullaa seuraavaan pyöräytykseen; lukitusta seuraava pyöräytys jää ilman.
Nämä luvut olettavat, että pelaaja tietää jokaisen aseman, mitä rullan viisi
ruutua eivät aina näytä.</translation>
    </message>
    <message>
        <source>Long run of a player who, at every chance (Markov chain, solved to 1e-12):</source>
        <translation>Pitkän päälle pelaaja, joka jokaisella tilaisuudella (Markovin ketju, tarkkuus 1e-12):</translation>
    </message>
    <message>
        <source>return %1, hit rate %2, %3 of rolls held</source>
        <translation>palautus %1, osumatiheys %2, lukittuna %3</translation>
    </message>
    <message>
        <source>never holds</source>
        <translation>ei lukitse</translation>
    </message>
    <message>
        <source>takes the highest expected win</source>
        <translation>valitsee suurimman odotetun voiton</translation>
    </message>
    <message>
        <source>makes the best use of the holds</source>
        <translation>käyttää lukitukset parhaiten</translation>
    </message>
    <message>
        <source>Betting %1 on the rolls it holds and 1 on the others, the best play gets back
%2 of its stakes: such a player wins in the long run.</source>
        <translation>Kun panos on %1 lukituilla pyöräytyksillä ja 1 muilla, paras peli saa takaisin
%2 panoksistaan: tällainen pelaaja voittaa pitkän päälle.</translation>
    </message>
    <message>
        <source>Betting %1 on the rolls it holds and 1 on the others, the best play gets back
%2 of its stakes.</source>
        <translation>Kun panos on %1 lukituilla pyöräytyksillä ja 1 muilla, paras peli saa takaisin
%2 panoksistaan.</translation>
    </message>
    <message>
        <source>The best play passes on a hold worth less than it averages a roll, even one worth
more than a plain roll: a held roll costs the next roll its chance to hold.</source>
        <translation>Paras peli jättää väliin lukituksen, joka on arvoltaan alle sen oman keskiarvon,
vaikka se voittaisi tavallisen pyöräytyksen: lukittu pyöräytys vie seuraavalta
mahdollisuuden lukita.</translation>
    </message>
    <message>
        <source>Best choice at the %1 losing positions:</source>
        <translation>Paras valinta %1 häviävässä asemassa:</translation>
    </message>
    <message>
        <source>choice</source>
        <translation>valinta</translation>
    </message>
    <message>
        <source>positions</source>
        <translation>asemia</translation>
    </message>
    <message>
        <source>expected win there</source>
        <translation>odotettu voitto</translation>
    </message>
    <message>
        <source>(expected win: the factor the roll pays on average, times the bet)</source>
        <translation>(odotettu voitto: kerroin, jonka pyöräytys maksaa keskimäärin, kertaa panos)</translation>
    </message>
    <message>
        <source>--odds --json gives the expected win of all seven choices at every losing position.</source>
        <translation>--odds --json antaa kaikkien seitsemän valinnan odotetun voiton joka asemassa.</translation>
    </message>
    <message>
        <source>DOUBLE-UP</source>
        <translation>TUPLAUS</translation>
    </message>
    <message>
        <source>A guess wins on %1 of the %2 card values (a 7 loses both guesses), so a double pays
back %3 = %4 of its stake on average: each double costs %5 = %6 of what it
stakes. Doubling on is never better than Take.</source>
        <translation>Arvaus voittaa %1 korttiarvolla %2:sta (7 häviää molemmat arvaukset), joten tuplaus
palauttaa keskimäärin %3 = %4 panoksestaan: jokainen tuplaus maksaa %5 = %6
panoksesta. Tuplaaminen ei ole koskaan parempi kuin lunastaminen.</translation>
    </message>
    <message>
        <source>no hold</source>
        <translation>ei lukitusta</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ja %2</translation>
    </message>
    <message>
        <source>hold %1</source>
        <translation>lukitse %1</translation>
    </message>
    <message>
        <source>Can this machine be beaten? %1 The best play, holding on %2 of the rolls and
betting %3 or 1 roll by roll, gets back %4 of its stakes in the long run.</source>
        <translation>Voiko tämän koneen voittaa? %1 Paras peli, joka lukitsee %2 pyöräytyksistä ja
panostaa %3 tai 1 pyöräytys kerrallaan, saa pitkän päälle takaisin %4 panoksistaan.</translation>
    </message>
    <message>
        <source>Yes.</source>
        <translation>Kyllä.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Ei.</translation>
    </message>
    <message>
        <source>With the holds chosen for the bet, and each roll&apos;s bet chosen from 1 to %1, the
best play gets back %2 of its stakes, holding on %3 of the rolls and
betting %4 on %5 of the held rolls and %6 of the others, 1 on the rest.</source>
        <translation>Kun lukitukset valitaan panoksen mukaan ja jokaisen pyöräytyksen panos väliltä 1–%1,
paras peli saa takaisin %2 panoksistaan; se lukitsee %3 pyöräytyksistä ja panostaa
%4 %5:ssa lukituista ja %6:ssa muista pyöräytyksistä, muulloin 1.</translation>
    </message>
</context>
<context>
    <name>Paytable</name>
    <message>
        <source>%1$ * bet</source>
        <comment>a factor of the bet, 65 pixels wide</comment>
        <translation>%1×panos</translation>
    </message>
    <message>
        <source>Other combinations:</source>
        <translation>Muut yhdistelmät:</translation>
    </message>
    <message>
        <source>This is a bit hard to tell, but I try: One of those &quot;fruits&quot; above is the first one in the combination, last two are same to each other. The money gotten is calculated as First fruit value / 8 * other fruits order (see values for first fruits at left).</source>
        <translation>Vaikea selittää, mutta yritän: yksi yllä olevista &quot;hedelmistä&quot; aloittaa yhdistelmän, kaksi viimeistä ovat samat. Voitto on ensimmäisen hedelmän arvo / 8 * muiden hedelmien järjestys (arvot vasemmalla).</translation>
    </message>
</context>
<context>
    <name>Popups</name>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Asetukset...</translation>
    </message>
    <message>
        <source>&amp;Top 10...</source>
        <translation>Top 10 -&amp;lista...</translation>
    </message>
    <message>
        <source>&amp;Winning combinations...</source>
        <translation>&amp;Voittoyhdistelmät...</translation>
    </message>
    <message>
        <source>&amp;Keys...</source>
        <translation>&amp;Näppäimet...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Tietoja...</translation>
    </message>
    <message>
        <source>C&amp;enter window</source>
        <translation>&amp;Keskitä ikkuna</translation>
    </message>
    <message>
        <source>&amp;Shrink window</source>
        <translation>&amp;Pienennä ikkuna</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the settings file is larger than any the game writes</source>
        <translation>asetustiedosto on suurempi kuin yksikään, jonka peli kirjoittaa</translation>
    </message>
</context>
<context>
    <name>SkinPaths</name>
    <message>
        <source>Type a file name for the skin.</source>
        <translation>Kirjoita ulkoasulle tiedostonimi.</translation>
    </message>
    <message>
        <source>The file name &quot;%1&quot; holds a folder separator. Type a plain name, such as Newskin; the skin is always installed to the folder shown below.</source>
        <translation>Tiedostonimessä &quot;%1&quot; on kansioerotin. Kirjoita pelkkä nimi, esimerkiksi Uusiulkoasu; ulkoasu tallennetaan aina alla näkyvään kansioon.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file name. Type a plain name, such as Newskin.</source>
        <translation>&quot;%1&quot; ei kelpaa tiedostonimeksi. Kirjoita pelkkä nimi, esimerkiksi Uusiulkoasu.</translation>
    </message>
    <message>
        <source>The file name holds a character that no file name can hold.</source>
        <translation>Tiedostonimessä on merkki, joka ei kelpaa tiedostonimeen.</translation>
    </message>
</context>
<context>
    <name>StripFile</name>
    <message>
        <source>is empty</source>
        <comment>an entry of the reel file</comment>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; ei ole kokonaisluku</translation>
    </message>
    <message>
        <source>%1 is not a fruit number from 0 to 7</source>
        <translation>%1 ei ole hedelmän numero 0–7</translation>
    </message>
    <message>
        <source>is missing: the file holds only %1 of the %2 numbers</source>
        <translation>puuttuu: tiedostossa on vain %1 numeroa %2:sta</translation>
    </message>
    <message>
        <source>If there&apos;re more problems, please contact creator at support@orvanta.example or luckwell@games.example.org. Remember to tell everything containing to the problem (error message etc.)</source>
        <translation>Jos ongelmia on vielä, ota yhteyttä tekijään: support@orvanta.example tai luckwell@games.example.org. Kerro kaikki, mikä liittyy ongelmaan (virheilmoitus ym.).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; missing! It should be found at directory &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; puuttuu! Sen pitäisi olla kansiossa &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at directory &apos;%2&apos; is damaged: %3. It should hold 37 fruit numbers from 0 to 7, separated by commas or line breaks.</source>
        <translation>Kansion &apos;%2&apos; tiedosto &apos;%1&apos; on vioittunut: %3. Siinä pitäisi olla 37 hedelmän numeroa väliltä 0–7 pilkuilla tai rivinvaihdoilla eroteltuina.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; at directory &apos;%2&apos; cannot be opened: %3.</source>
        <translation>Kansion &apos;%2&apos; tiedostoa &apos;%1&apos; ei voi avata: %3.</translation>
    </message>
    <message>
        <source>entry %1 (line %2) %3</source>
        <translation>kohta %1 (rivi %2): %3</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>se on kansio eikä tiedosto</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>se ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, and its first %1 bytes do not hold the numbers</source>
        <translation>se on suurempi kuin %1 tavua, eikä sen %1 ensimmäisessä tavussa ole numeroita</translation>
    </message>
</context>
<context>
    <name>Top10</name>
    <message>
        <source>Your Name</source>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>TOP 10 of Orvanta Luckwell</source>
        <translation>Orvanta Luckwellin TOP 10</translation>
    </message>
    <message>
        <source>Your name</source>
        <comment>the name box, as a screen reader names it</comment>
        <translation>Nimesi</translation>
    </message>
    <message>
        <source>All time best scores:</source>
        <translation>Kaikkien aikojen parhaat:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>no access key: Enter adds</comment>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Your score (%1) is good enough!</source>
        <translation>Pisteesi (%1) riittävät listalle!</translation>
    </message>
    <message>
        <source>Your score (%1) isn&apos;t good enough.</source>
        <translation>Pisteesi (%1) eivät riitä listalle.</translation>
    </message>
    <message>
        <source>Remember to give your name, please.</source>
        <translation>Muista antaa nimesi.</translation>
    </message>
    <message>
        <source>You have %1$ of money. Do you want to continue and start a new game?</source>
        <translation>Sinulla on %1$ rahaa. Haluatko jatkaa ja aloittaa uuden pelin?</translation>
    </message>
    <message>
        <source>Are you sure you don&apos;t want to add your name to the TOP 10?</source>
        <translation>Haluatko varmasti jättää nimesi pois TOP 10 -listalta?</translation>
    </message>
</context>
<context>
    <name>Tuplanta</name>
    <message>
        <source>Double</source>
        <comment>the double-up window&apos;s title</comment>
        <translation>Tuplaus</translation>
    </message>
    <message>
        <source>&amp;Big &gt; 7</source>
        <comment>guess that the card is bigger than 7</comment>
        <translation>&amp;Iso &gt; 7</translation>
    </message>
    <message>
        <source>&amp;Small &lt; 7</source>
        <comment>guess that the card is smaller than 7</comment>
        <translation>&amp;Pieni &lt; 7</translation>
    </message>
    <message>
        <source>Card face down</source>
        <translation>Kortti kuvapuoli alaspäin</translation>
    </message>
</context>
<context>
    <name>Voitot</name>
    <message>
        <source>Winning combinations</source>
        <translation>Voittoyhdistelmät</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Volumes</name>
    <message>
        <source>File System</source>
        <translation>Tiedostojärjestelmä</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>the home folder</comment>
        <translation>Koti</translation>
    </message>
</context>
</TS>
